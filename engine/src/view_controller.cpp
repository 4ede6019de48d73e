#include "engine/view_controller.h"

#include "app_library.h"

#include "engine/service_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

// Release builds never carry the QML debugger.
#if defined(QT_QML_DEBUG) && defined(NDEBUG)
#error "QML debugging must stay off in release builds"
#endif

namespace engine {

QString executableFolder() {
    return QCoreApplication::applicationDirPath();
}

namespace {

// Resolves a project path against the executable's folder, never against the working directory.
QString resolve(const std::string& path) {
    const QString text = QString::fromStdString(path);
    if (QDir::isAbsolutePath(text)) {
        return QDir::cleanPath(text);
    }
    return QDir::cleanPath(QDir(executableFolder()).filePath(text));
}

// Qt Quick packs small images into one atlas texture that it sizes to the window, rounded up to powers of
// two: 2048 x 1024 pixels, 8 MB, allocated and cleared with the first image, of which the few icons a
// screen shows use a sliver. 512 x 512 holds them; an image too large for it, or one that finds it full,
// gets a texture of its own. Read when the scene graph starts; a value set in the environment is kept.
void limitTextureAtlas() {
    for (const char* name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
        if (!qEnvironmentVariableIsSet(name)) {
            qputenv(name, "512");
        }
    }
}

} // namespace

ViewController::ViewController(int width, int height, const EngineProject& project) {
    const QString assets = resolve(project.assetsPath);
    if (!QFileInfo(assets).isDir()) {
        return;
    }
    const std::string entryName = project.entryPoint.empty() ? kDefaultEntryPoint : project.entryPoint;
    m_entry = reinterpret_cast<AppEntryFunction>(
        loadLibrarySymbol(resolve(project.applicationLibraryPath), entryName));
    if (!m_entry) {
        return;
    }

    // The video output renders through OpenGL into the scene, so the scene graph runs on it. This holds
    // for every window created from here on and must come before the first one.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    limitTextureAtlas();

    m_qml = std::make_unique<QQmlEngine>();
    m_qml->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_view = std::make_unique<QQuickWindow>();
    const qreal ratio = m_view->devicePixelRatio() > 0 ? m_view->devicePixelRatio() : 1.0;
    m_view->resize(qRound(width / ratio), qRound(height / ratio));
    m_view->setColor(Qt::white);
    m_services = std::make_unique<ServiceRegistry>();
    m_engine = std::make_unique<Engine>(m_qml.get(), m_view.get(), m_services.get());

    m_context.qmlEngine = m_qml.get();
    m_context.window = m_view.get();
    m_context.services = m_services.get();
    m_context.assetsPath = assets;
    for (const std::string& argument : project.entryArguments) {
        m_context.arguments.append(QString::fromUtf8(argument));
    }
    // The host registers the plug-ins after the controller exists; the application starts on the first
    // turn of the event loop, when they are all in place.
    QMetaObject::invokeMethod(
        m_view.get(), [this] { runEntry(); }, Qt::QueuedConnection);
}

ViewController::~ViewController() {
    // The scene goes before the QML engine that created its items.
    m_engine.reset();
    m_view.reset();
    m_qml.reset();
    m_services.reset();
}

void ViewController::runEntry() {
    if (!m_entry(&m_context)) {
        std::fprintf(stderr, "lumora: the application could not start\n");
        QCoreApplication::exit(1);
        return;
    }
    m_entryDone = true;
    prepareFrameWhileHidden();
}

std::optional<bool> ViewController::handleTopLevelWindowEvent(QWindow*, QEvent*) {
    // The view is a window of its own and receives its input directly; none of the top-level window's
    // events needs the engine.
    return std::nullopt;
}

bool ViewController::hasContent() const {
    return m_view && !m_view->contentItem()->childItems().isEmpty();
}

// A frame counts once it shows something of the application: the frames of the empty scene before the
// application's first content are not the application's first frame, and showing them would only flash
// the bare background.
void ViewController::setNextFrameCallback(std::function<void()> callback) {
    m_nextFrame = std::move(callback);
    if (!m_view) {
        return;
    }
    QObject::disconnect(m_frameSwapped);
    // frameSwapped comes from the render thread; the connection's context queues it to this one.
    m_frameSwapped = QObject::connect(m_view.get(), &QQuickWindow::frameSwapped, m_view.get(), [this] {
        if (hasContent()) {
            fireNextFrame();
        }
    });
    prepareFrameWhileHidden();
}

void ViewController::prepareFrameWhileHidden() {
    // A view that is not exposed (its window is hidden, and the host shows it only with its window)
    // presents nothing until that window shows, and renders nothing before: its next frame is the one the
    // application has prepared once the scene holds the application's content and the turn of the event
    // loop that put it there has ended.
    if (!m_nextFrame || !m_view || !m_entryDone || m_view->isExposed()) {
        return;
    }
    if (!hasContent()) {
        QObject::disconnect(m_contentAdded);
        m_contentAdded = QObject::connect(m_view->contentItem(), &QQuickItem::childrenChanged, m_view.get(),
                                          [this] { prepareFrameWhileHidden(); });
        return;
    }
    QObject::disconnect(m_contentAdded);
    QTimer::singleShot(0, m_view.get(), [this] {
        if (!m_view->isExposed()) {
            fireNextFrame();
        }
    });
}

void ViewController::fireNextFrame() {
    QObject::disconnect(m_frameSwapped);
    QObject::disconnect(m_contentAdded);
    if (auto callback = std::exchange(m_nextFrame, nullptr)) {
        callback();
    }
}

void ViewController::forceRedraw() {
    if (!m_view) {
        return;
    }
    if (m_view->contentItem()) {
        m_view->contentItem()->polish();
    }
    m_view->update();
}

} // namespace engine
