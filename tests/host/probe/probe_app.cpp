// A stand-in for the application library, loaded by the host as data/app.so in the host tests. It writes
// what it sees of the engine, the window and the plug-ins to data/probe.json, then closes the window.
//
// data/probe_mode holds how it behaves: "record" (the default), "fonts" (it also installs a font while
// running and records how a text that asks for that font lays out before and after) or "media" (it also
// prepares the media service and plays the stream data/probe_media_url names into the view).
#include "engine/app_entry.h"
#include "engine/export.h"
#include "engine/service_registry.h"
#include "engine/services/media_service.h"
#include "engine/services/video_output_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

// The delay before the probe shows anything: the window must stay hidden that long.
constexpr int kContentDelayMs = 300;

QWindow* topLevelOf(QWindow* window) {
    while (window && window->parent()) {
        window = window->parent();
    }
    return window;
}

// The process's mappings whose path contains `part`.
QStringList mappedFiles(const QString& part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList files;
    if (!maps.open(QIODevice::ReadOnly)) {
        return files;
    }
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        const QString path = slash >= 0 ? QString::fromUtf8(line.mid(slash)) : QString();
        if (path.contains(part) && !files.contains(path)) {
            files.append(path);
        }
    }
    return files;
}

class Probe : public QObject {
public:
    Probe(const engine::AppContext& context, QString dataFolder)
        : QObject(context.window)
        , m_context(context)
        , m_data(std::move(dataFolder)) {
        QFile modeFile(m_data + QStringLiteral("/probe_mode"));
        if (modeFile.open(QIODevice::ReadOnly)) {
            m_mode = QString::fromUtf8(modeFile.readAll().trimmed());
        }
    }

    void start() {
        QJsonArray arguments;
        for (const QString& argument : m_context.arguments) {
            arguments.append(argument);
        }
        m_record[QStringLiteral("arguments")] = arguments;
        m_record[QStringLiteral("qtArguments")] = QJsonArray::fromStringList(QCoreApplication::arguments());
        m_record[QStringLiteral("platform")] = QGuiApplication::platformName();
        m_record[QStringLiteral("services")] =
            QJsonArray::fromStringList(m_context.services->registrationOrder());
        m_record[QStringLiteral("entry")] = windowState();
        // What the host loaded before the application: no media library, no image-format plug-in.
        m_record[QStringLiteral("mediaLibraryAtEntry")] =
            QJsonArray::fromStringList(mappedFiles(QStringLiteral("libmpv")));
        m_record[QStringLiteral("imageFormatPluginsAtEntry")] =
            QJsonArray::fromStringList(mappedFiles(QStringLiteral("/imageformats/")));
        QJsonArray iconSizes;
        for (const QSize& size : topLevelOf(m_context.window)->icon().availableSizes()) {
            iconSizes.append(size.width());
        }
        m_record[QStringLiteral("iconSizes")] = iconSizes;

        QQuickWindow* view = m_context.window;
        // Counted on the render thread as each frame is swapped: a frame swapped while the main window is
        // not on the screen is a frame nobody saw.
        connect(
            view, &QQuickWindow::frameSwapped, this,
            [this] {
                if (!topLevelOf(m_context.window)->isExposed()) {
                    ++m_hiddenFrames;
                }
            },
            Qt::DirectConnection);
        m_frames = connect(view, &QQuickWindow::frameSwapped, this, &Probe::onFrame);
        QTimer::singleShot(kContentDelayMs, this, [this] {
            m_record[QStringLiteral("beforeContent")] = windowState();
            m_record[QStringLiteral("shownBeforeContent")] = m_shownBeforeContent;
            showContent();
        });
    }

private:
    QJsonObject windowState() const {
        QQuickWindow* view = m_context.window;
        QWindow* top = topLevelOf(view);
        QJsonObject state;
        state[QStringLiteral("embedded")] = top != view;
        state[QStringLiteral("visible")] = top->isVisible();
        state[QStringLiteral("viewExposed")] = view->isExposed();
        state[QStringLiteral("windowState")] = int(top->windowStates());
        state[QStringLiteral("title")] = top->title();
        state[QStringLiteral("frameX")] = top->framePosition().x();
        state[QStringLiteral("frameY")] = top->framePosition().y();
        state[QStringLiteral("clientWidth")] = top->width();
        state[QStringLiteral("clientHeight")] = top->height();
        state[QStringLiteral("viewWidth")] = view->width();
        state[QStringLiteral("viewHeight")] = view->height();
        state[QStringLiteral("devicePixelRatio")] = view->devicePixelRatio();
        state[QStringLiteral("viewHasFocus")] = QGuiApplication::focusWindow() == view;
        return state;
    }

    void showContent() {
        QQmlComponent component(m_context.qmlEngine);
        component.setData(R"(
import QtQuick
Rectangle {
    anchors.fill: parent
    color: "#004C52"
    Text {
        text: "آزمایش پنجره"
        font.family: "Vazirmatn"
        font.pixelSize: 40
    }
}
)",
                          QUrl(QStringLiteral("qrc:/probe/Root.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        if (!root) {
            m_record[QStringLiteral("error")] = component.errorString();
            finish();
            return;
        }
        root->setParent(m_context.window);
        root->setParentItem(m_context.window->contentItem());
        m_text = root->childItems().value(0);
    }

    void onFrame() {
        // Frames of the empty scene may come while the window is hidden; the window must not show then.
        if (!m_text) {
            m_shownBeforeContent = m_shownBeforeContent || topLevelOf(m_context.window)->isVisible();
            return;
        }
        disconnect(m_frames);
        m_record[QStringLiteral("firstFrame")] = windowState();
        m_record[QStringLiteral("framesWhileHidden")] = m_hiddenFrames.load();
        // The view takes the focus once the shown window is activated.
        waitForFocus(30);
    }

    void waitForFocus(int triesLeft) {
        if (QGuiApplication::focusWindow() == m_context.window || triesLeft == 0) {
            m_record[QStringLiteral("afterActivation")] = windowState();
            if (m_mode == QLatin1String("fonts")) {
                installFont();
            } else if (m_mode == QLatin1String("media")) {
                prepareMedia();
            } else {
                finish();
            }
            return;
        }
        QTimer::singleShot(100, this, [this, triesLeft] { waitForFocus(triesLeft - 1); });
    }

    void installFont() {
        m_record[QStringLiteral("textWidthBefore")] = m_text->implicitWidth();
        const QString font = m_context.assetsPath + QStringLiteral("/fonts/Vazirmatn-Regular.ttf");
        m_record[QStringLiteral("fontInstalled")] = QFontDatabase::addApplicationFont(font) >= 0;
        // The host hears of the change as a posted message; a few turns of the loop later it has reached
        // the engine.
        QTimer::singleShot(200, this, [this] {
            m_record[QStringLiteral("textWidthAfter")] = m_text->implicitWidth();
            finish();
        });
    }

    // The media service as the application uses it: prepared at start, then a player and its video item
    // playing a stream into the view.
    void prepareMedia() {
        auto* media = m_context.services->get<engine::MediaService>();
        if (!media || !m_context.services->get<engine::VideoOutputService>()) {
            m_record[QStringLiteral("error")] = QStringLiteral("no media services");
            finish();
            return;
        }
        connect(media, &engine::MediaService::initialized, this, &Probe::onMediaPrepared);
        media->initialize();
        if (media->isInitialized()) {
            onMediaPrepared(media->isAvailable());
        }
    }

    void onMediaPrepared(bool available) {
        auto* media = m_context.services->get<engine::MediaService>();
        disconnect(media, nullptr, this, nullptr);
        m_record[QStringLiteral("mediaAvailable")] = available;
        m_record[QStringLiteral("mediaLibraryAfterPreparing")] =
            QJsonArray::fromStringList(mappedFiles(QStringLiteral("libmpv")));
        m_player = media->createPlayer();
        m_record[QStringLiteral("playerCreated")] = m_player != nullptr;
        if (!m_player) {
            finish();
            return;
        }
        QQuickItem* item = m_context.services->get<engine::VideoOutputService>()->createVideoItem(
            m_player.get(), m_context.window->contentItem());
        item->setSize(QSizeF(160, 120));
        QFile url(m_data + QStringLiteral("/probe_media_url"));
        url.open(QIODevice::ReadOnly);
        m_player->open(QUrl(QString::fromUtf8(url.readAll().trimmed())));
        waitForPlayback(100);
    }

    void waitForPlayback(int triesLeft) {
        const QImage frame = m_context.window->grabWindow();
        const bool drawn = frame.pixelColor(80, 20).red() > 200 && frame.pixelColor(80, 100).blue() > 200;
        if ((m_player->position() > 0.3 && drawn) || triesLeft == 0) {
            m_record[QStringLiteral("playedTo")] = m_player->position();
            m_record[QStringLiteral("frameDrawn")] = drawn;
            finish();
            return;
        }
        QTimer::singleShot(100, this, [this, triesLeft] { waitForPlayback(triesLeft - 1); });
    }

    void finish() {
        QFile out(m_data + QStringLiteral("/probe.json"));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            out.write(QJsonDocument(m_record).toJson());
        }
        // Closing the main window, as the user does, ends the host.
        QMetaObject::invokeMethod(topLevelOf(m_context.window), "close", Qt::QueuedConnection);
    }

    engine::AppContext m_context;
    QString m_data;
    QString m_mode = QStringLiteral("record");
    QJsonObject m_record;
    QPointer<QQuickItem> m_text;
    QMetaObject::Connection m_frames;
    bool m_shownBeforeContent = false;
    std::atomic_int m_hiddenFrames{0};
    std::unique_ptr<engine::MediaPlayer> m_player;
};

} // namespace

extern "C" ENGINE_EXPORT bool lumora_app_entry(engine::AppContext* context) {
    auto* probe = new Probe(*context, QFileInfo(context->assetsPath).path());
    probe->start();
    return true;
}
