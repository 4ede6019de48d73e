#include "engine/view_controller.h"

#include "engine/plugin_registrar.h"
#include "engine/service_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace engine {

QString executableFolder() {
    return QCoreApplication::applicationDirPath();
}

namespace {

// Resolves a project path against the executable's folder; an absolute path stays as it is.
QString resolve(const std::string& path) {
    const QString text = QString::fromStdString(path);
    if (QDir::isAbsolutePath(text)) {
        return QDir::cleanPath(text);
    }
    return QDir::cleanPath(QDir(executableFolder()).filePath(text));
}

} // namespace

Engine::Engine(QQmlEngine* qml, QQuickWindow* view, ServiceRegistry* services)
    : m_qml(qml)
    , m_view(view)
    , m_services(services) {}

Engine::~Engine() = default;

PluginRegistrar* Engine::registrarForPlugin(const QString& name) {
    auto found = m_registrars.find(name);
    if (found == m_registrars.end()) {
        m_registrarOrder.append(name);
        found = m_registrars.emplace(name, std::make_unique<PluginRegistrar>(name, m_services, m_qml, m_view))
                    .first;
    }
    return found->second.get();
}

void Engine::reloadSystemFonts() {
    // Qt's font database follows installed fonts itself; dropping the cached glyphs makes every text item
    // lay out again with the current set.
    QGuiApplication::setFont(QGuiApplication::font());
    if (m_view && m_view->contentItem()) {
        m_view->contentItem()->polish();
        m_view->update();
    }
}

ViewController::ViewController(int width, int height, const EngineProject& project) {
    const QString assets = resolve(project.assetsPath);
    if (!QFileInfo(assets).isDir()) {
        return;
    }

    // Only the library at this absolute path is ever loaded: QLibrary does not search when given a path
    // with a directory part, and the path does not come from the environment.
    const QString libraryPath = resolve(project.applicationLibraryPath);
    if (!QFileInfo(libraryPath).isFile()) {
        return;
    }
    QLibrary library(libraryPath);
    // Qt types registered by the library stay referenced for the whole process, so it is never unloaded.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        return;
    }
    const std::string entryName = project.entryPoint.empty() ? kDefaultEntryPoint : project.entryPoint;
    auto entry = reinterpret_cast<AppEntryFunction>(library.resolve(entryName.c_str()));
    if (!entry) {
        return;
    }

    auto qml = std::make_unique<QQmlEngine>();
    qml->addImportPath(QStringLiteral("qrc:/qt/qml"));
    auto view = std::make_unique<QQuickWindow>();
    const qreal ratio = view->devicePixelRatio() > 0 ? view->devicePixelRatio() : 1.0;
    view->resize(qRound(width / ratio), qRound(height / ratio));
    view->setColor(Qt::white);
    auto services = std::make_unique<ServiceRegistry>();

    m_engine = std::make_unique<Engine>(qml.get(), view.get(), services.get());
    m_qml = std::move(qml);
    m_view = std::move(view);
    m_services = std::move(services);

    AppContext context;
    context.qmlEngine = m_qml.get();
    context.window = m_view.get();
    context.services = m_services.get();
    context.assetsPath = assets;
    for (const std::string& argument : project.entryArguments) {
        context.arguments.append(QString::fromStdString(argument));
    }
    if (!entry(&context)) {
        m_engine.reset();
        m_view.reset();
        m_qml.reset();
        m_services.reset();
    }
}

ViewController::~ViewController() {
    // The scene goes before the QML engine that created its items.
    m_engine.reset();
    m_view.reset();
    m_qml.reset();
    m_services.reset();
}

std::optional<bool> ViewController::handleTopLevelWindowEvent(QWindow*, QEvent*) {
    // The Qt view receives its own events; nothing of the top-level window is the engine's business.
    return std::nullopt;
}

void ViewController::setNextFrameCallback(std::function<void()> callback) {
    m_nextFrame = std::move(callback);
    if (!m_view) {
        return;
    }
    // A Qt window renders only while it is exposed, and an embedded view is not exposed while its
    // top-level window is hidden. The next frame is therefore the next one presented when the view is
    // exposed, and otherwise the one the scene has prepared at the end of the current event-loop turn.
    QObject::connect(m_view.get(), &QQuickWindow::frameSwapped, m_view.get(), [this] { fireNextFrame(); },
                     Qt::SingleShotConnection);
    if (!m_view->isExposed()) {
        QMetaObject::invokeMethod(m_view.get(), [this] { fireNextFrame(); }, Qt::QueuedConnection);
    }
}

void ViewController::fireNextFrame() {
    if (auto callback = std::exchange(m_nextFrame, nullptr)) {
        callback();
    }
}

void ViewController::forceRedraw() {
    if (m_view) {
        if (m_view->contentItem()) {
            m_view->contentItem()->polish();
        }
        m_view->update();
    }
}

} // namespace engine
