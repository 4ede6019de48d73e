// The video player over the real media and video-output plug-ins (libmpv into an OpenGL scene of the
// test's display), playing small clips made by ffmpeg and served over loopback HTTP with byte ranges:
// the player's reports, seeking, rates, the end, refused and missing addresses; then the whole view: the
// picture the right way up, a change of quality resuming in place, full screen, and a teardown mid-play
// that leaves no thread behind. Screenshots of playback with the controls and with each menu.
#include "app_services/app_services.h"
#include "fake_course_content.h"
#include "local_file_server.h"
#include "qml_warnings.h"
#include "video_view_window.h"

#include "media_plugin.h"
#include "video_output_plugin.h"

#include "orvanta/cubits/video_player/engine_media_player.h"
#include "orvanta/cubits/video_player/random_source.h"
#include "orvanta/cubits/video_player/video_player_cubit.h"
#include "orvanta/screens/course_content/video_player/video_control_layer.h"
#include "orvanta/screens/course_content/video_player/video_player_scope.h"
#include "orvanta/screens/course_content/video_player/video_player_view_services.h"
#include "zentrel_widgets/app_assets.h"

#include "engine/plugin_registrar.h"
#include "engine/service_registry.h"
#include "engine/services/media_service.h"
#include "engine/services/video_output_service.h"

#include "qml_test_support.h"
#include "screenshot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QQmlEngine>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace orvanta::models;
using namespace std::chrono_literals;
using orvanta::cubits::video_player::EngineMediaPlayer;
using orvanta::cubits::video_player::MediaPlayer;
using orvanta::cubits::video_player::RandomSource;
using orvanta::cubits::video_player::VideoPlayerCubit;
using orvanta::screens::course_content::video_player::VideoControlLayer;
using orvanta::screens::course_content::video_player::VideoPlayerScope;
using orvanta::screens::course_content::video_player::VideoPlayerViewServices;
using testing_support::FakeCourseContent;
using testing_support::VideoViewWindow;

namespace {

constexpr int kClipSeconds = 4;

// The threads of this process now.
int threadCount() {
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Every message logged while a test runs.
QStringList logged;
QtMessageHandler previousHandler = nullptr;
void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    logged.append(message);
    previousHandler(type, context, message);
}

bool colourNear(const QColor& colour, int red, int green, int blue) {
    return qAbs(colour.red() - red) < 70 && qAbs(colour.green() - green) < 70 &&
           qAbs(colour.blue() - blue) < 70;
}

// The plug-ins registered as the host registers them, over a window of the test.
struct Platform {
    explicit Platform(QQuickWindow* window)
        : registrar(QStringLiteral("TestPlugin"), &services, &qml, window) {
        MediaPluginRegisterWithRegistrar(&registrar);
        VideoOutputPluginRegisterWithRegistrar(&registrar);
        media = services.get<engine::MediaService>();
        output = services.get<engine::VideoOutputService>();
    }

    QQmlEngine qml;
    engine::ServiceRegistry services;
    engine::PluginRegistrar registrar;
    engine::MediaService* media = nullptr;
    engine::VideoOutputService* output = nullptr;
};

} // namespace

class TestVideoPlayerMpv : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    LocalFileServer m_server;
    QString m_high; // red above blue
    QString m_low;  // green above magenta
    std::unique_ptr<QQmlEngine> m_engine;

    bool makeClip(const QString& name, const char* top, const char* bottom, QString& url) {
        const QString file = m_dir.filePath(name);
        QProcess ffmpeg;
        ffmpeg.start(
            QStringLiteral("ffmpeg"),
            {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
             QStringLiteral("color=c=%1:s=160x120:r=25:d=%2").arg(QLatin1String(top)).arg(kClipSeconds),
             "-vf", QStringLiteral("drawbox=x=0:y=60:w=160:h=60:color=%1:t=fill").arg(QLatin1String(bottom)),
             "-c:v", "mpeg4", "-q:v", "2", "-g", "5", "-movflags", "+faststart", "-y", file});
        if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0) {
            return false;
        }
        QFile clip(file);
        if (!clip.open(QIODevice::ReadOnly)) {
            return false;
        }
        url = m_server.serve(QLatin1Char('/') + name, clip.readAll(), "video/mp4").toString();
        return true;
    }

    // A window with the plug-ins over it and the view services on them.
    struct Scene {
        explicit Scene(QQmlEngine& engine)
            : window(engine, QSize(800, 700))
            , platform(window.window()) {
            VideoPlayerViewServices services;
            services.random = &random;
            services.platform = &platform.services;
            services.learner = [] {
                PeopleInfo learner;
                learner.fullName = QStringLiteral("سارا محمدی");
                return learner;
            };
            app_services::AppServices::instance().videoPlayerViews() = std::move(services);
        }
        ~Scene() {
            // The view goes before the plug-ins it uses.
            window.removeView();
            app_services::AppServices::instance().videoPlayerViews() = {};
        }

        bool show(std::optional<OnlineVideo> streams, QRectF geometry = QRectF(0, 0, 800, 700)) {
            SessionFile file;
            file.id = 12;
            file.title = QStringLiteral("ویدیوی آموزشی: آشنایی با مجموعه‌ها");
            file.onlineVideo = std::move(streams);
            content.select(file);
            if (!window.show(&content, geometry)) {
                return false;
            }
            scope = window.view()->findChild<VideoPlayerScope*>();
            return scope && scope->cubit();
        }
        [[nodiscard]] MediaPlayer& player() const { return scope->cubit()->player(); }
        // The colour drawn at a point of the video, as fractions of its size; a point the watermark may
        // cover moves sideways to one it cannot.
        [[nodiscard]] QColor pixel(double x, double y) const {
            QQuickItem* output = window.find(QStringLiteral("VideoOutput"));
            return pixelAt(output->mapToScene(QPointF(output->width() * x, output->height() * y)),
                           output->width() * 0.2);
        }
        // The colour drawn at a point of the window; a point the watermark may cover moves sideways by
        // `step` to one it cannot.
        [[nodiscard]] QColor pixelAt(QPointF point, double step = 100) const {
            QQuickItem* mark = window.find(QStringLiteral("WaterMarkBox"));
            QPointF at;
            for (const double dx : {0.0, -step, step}) {
                at = point + QPointF(dx, 0);
                if (!mark || !mark->isVisible()) {
                    break;
                }
                const QPointF centre = mark->mapToScene(QPointF(mark->width() / 2, mark->height() / 2));
                const double reach = std::hypot(mark->width(), mark->height()) / 2 + 4;
                if (std::hypot(at.x() - centre.x(), at.y() - centre.y()) > reach) {
                    break;
                }
            }
            return window.window()->grabWindow().pixelColor(at.toPoint());
        }

        RandomSource random{3};
        FakeCourseContent content;
        VideoViewWindow window;
        Platform platform;
        QPointer<VideoPlayerScope> scope;
    };

    OnlineVideo twoQualities() const {
        OnlineVideo streams;
        streams.medium = m_high;
        streams.small = m_low;
        return streams;
    }

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        app_services::AppServices::instance().setAssetsPath(QStringLiteral(LUMORA_ASSETS_DIR));
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.isListening());
        QVERIFY(makeClip(QStringLiteral("high.mp4"), "red", "blue", m_high));
        QVERIFY(makeClip(QStringLiteral("low.mp4"), "lime", "magenta", m_low));
        m_engine = testing_support::createQmlEngine();
        previousHandler = qInstallMessageHandler(keepMessage);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void init() { logged.clear(); }

    // The player's own reports: the stream loads paused, then plays; its duration, a seek, a rate and
    // the end arrive as reports.
    void playerReports() {
        VideoViewWindow window(*m_engine, QSize(320, 240));
        Platform platform(window.window());
        QVERIFY(platform.media && platform.output);
        std::unique_ptr<MediaPlayer> player = EngineMediaPlayer::create(platform.media, platform.output);
        QQuickItem* item = player->createVideoItem(window.window()->contentItem());
        QVERIFY(item);
        item->setSize(QSizeF(160, 120));
        window.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.window()));

        player->open(m_high);
        QVERIFY(player->buffering());
        QTRY_VERIFY_WITH_TIMEOUT(!player->buffering(), 10000);
        QCOMPARE(player->itemCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(player->duration(), std::chrono::milliseconds(kClipSeconds * 1000), 5000);
        QVERIFY(!player->playing());
        QTRY_VERIFY_WITH_TIMEOUT(player->buffer() > 0ms, 5000);

        player->play();
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 300ms, 10000);
        QVERIFY(player->playing());
        player->pause();
        QTRY_VERIFY(!player->playing());
        player->seek(2500ms);
        QTRY_VERIFY_WITH_TIMEOUT(player->position() >= 2400ms && player->position() <= 2600ms, 5000);
        QVERIFY(player->setRate(2.0));
        QTRY_COMPARE(player->rate(), 2.0);
        QVERIFY(!player->setRate(0));
        player->play();
        // Played to its end, it stays on the last frame, not playing, and says it has completed.
        QTRY_VERIFY_WITH_TIMEOUT(player->completed(), 10000);
        QVERIFY(!player->playing());
        QVERIFY(player->position() > 3500ms);
        player->dispose();
    }

    void refusesAddressesThatAreNotWeb_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("local file") << QStringLiteral("file:///etc/hostname");
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/video.mp4");
        QTest::newRow("player protocol") << QStringLiteral("av://lavfi:testsrc");
        QTest::newRow("no host") << QStringLiteral("http:video.mp4");
    }

    // A refused address never reaches the native player: after it, a real stream is its only item.
    void refusesAddressesThatAreNotWeb() {
        QFETCH(QString, address);
        VideoViewWindow window(*m_engine, QSize(320, 240));
        Platform platform(window.window());
        std::unique_ptr<MediaPlayer> player = EngineMediaPlayer::create(platform.media, platform.output);
        QQuickItem* item = player->createVideoItem(window.window()->contentItem());
        item->setSize(QSizeF(160, 120));
        window.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.window()));
        QTest::ignoreMessage(QtWarningMsg, "refused a stream address that is not a web address");
        player->open(address);
        QVERIFY(!player->buffering());
        QCOMPARE(player->itemCount(), 0);
        player->open(m_high);
        QTRY_VERIFY_WITH_TIMEOUT(!player->buffering() && player->duration() > 0ms, 10000);
        QCOMPARE(player->itemCount(), 1);
        QVERIFY(!logged.join(u'\n').contains(address));
    }

    // An https stream whose certificate no authority vouches for (though it names this host) is refused:
    // the player reports a failed stream, and the server never gets a request.
    void untrustedCertificateIsRefused() {
        const QString key = m_dir.filePath(QStringLiteral("server.key"));
        const QString certificate = m_dir.filePath(QStringLiteral("server.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out",
                       certificate});
        QVERIFY(openssl.waitForFinished(30000));
        QCOMPARE(openssl.exitCode(), 0);
        QFile keyFile(key);
        QFile certificateFile(certificate);
        QVERIFY(keyFile.open(QIODevice::ReadOnly) && certificateFile.open(QIODevice::ReadOnly));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
        tls.setLocalCertificate(QSslCertificate(certificateFile.readAll()));
        QSslServer server;
        server.setSslConfiguration(tls);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        int handshakes = 0;
        bool requested = false;
        connect(&server, &QSslServer::startedEncryptionHandshake, this, [&] { ++handshakes; });
        connect(&server, &QSslServer::pendingConnectionAvailable, this, [&] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [&requested] { requested = true; });
            }
        });

        VideoViewWindow window(*m_engine, QSize(320, 240));
        Platform platform(window.window());
        std::unique_ptr<MediaPlayer> player = EngineMediaPlayer::create(platform.media, platform.output);
        player->createVideoItem(window.window()->contentItem())->setSize(QSizeF(160, 120));
        window.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.window()));
        player->open(QStringLiteral("https://127.0.0.1:%1/high.mp4").arg(server.serverPort()));
        QTRY_VERIFY_WITH_TIMEOUT(logged.join(u'\n').contains(QStringLiteral("stream failed")), 10000);
        QVERIFY(handshakes >= 1);
        QVERIFY(!requested);
        QCOMPARE(player->duration(), 0ms);
        QVERIFY(player->buffering());
    }

    // A stream the server does not have: no crash, the area stays black and buffering.
    void missingStream() {
        Scene scene(*m_engine);
        OnlineVideo streams;
        streams.medium = m_high.left(m_high.lastIndexOf(u'/')) + QStringLiteral("/missing.mp4");
        QVERIFY(scene.show(streams));
        QTRY_VERIFY_WITH_TIMEOUT(logged.join(u'\n').contains(QStringLiteral("stream failed")), 10000);
        QVERIFY(scene.player().buffering());
        QVERIFY(scene.window.find(QStringLiteral("VideoBufferingIndicator"))->isVisible());
        QVERIFY(colourNear(scene.pixel(0.5, 0.1), 0, 0, 0));
        QVERIFY(!scene.scope->cubit()->state().isFailure);
    }

    // The view plays the first quality from its start, the right way up; another quality resumes where
    // the first was, give or take a second.
    void viewPlaysAndSwitchesQuality() {
        Scene scene(*m_engine);
        QVERIFY(scene.show(twoQualities()));
        MediaPlayer& player = scene.player();
        QTRY_VERIFY_WITH_TIMEOUT(player.playing() && player.position() > 200ms, 10000);
        // The 4:3 picture fits the 16:9 box: black at the sides, red above and blue below in the middle.
        QTRY_VERIFY_WITH_TIMEOUT(colourNear(scene.pixel(0.5, 0.2), 255, 0, 0), 5000);
        QVERIFY2(colourNear(scene.pixel(0.5, 0.8), 0, 0, 255), qPrintable(scene.pixel(0.5, 0.8).name()));
        QVERIFY2(colourNear(scene.pixel(0.05, 0.5), 0, 0, 0), qPrintable(scene.pixel(0.05, 0.5).name()));

        VideoControlLayer* layer = scene.scope->controls();
        const QPoint centre = scene.window.centreOf(scene.window.find(QStringLiteral("VideoBox")));
        scene.window.moveMouse(centre);
        scene.window.moveMouse(centre + QPoint(10, 0));
        QTRY_VERIFY(layer->barsShown());
        QTRY_COMPARE(scene.window.find(QStringLiteral("VideoControlStack"))->opacity(), 1.0);
        QVERIFY(!testing_support::saveScreenshot(scene.window.window(), QStringLiteral("video-playback"))
                     .isEmpty());
        layer->onShowSpeed();
        QTRY_COMPARE(scene.window.find(QStringLiteral("SpeedMenuPanel"))->opacity(), 1.0);
        QVERIFY(!testing_support::saveScreenshot(scene.window.window(),
                                                 QStringLiteral("video-playback-speed-menu"))
                     .isEmpty());
        layer->onShowQuality();
        QTRY_COMPARE(scene.window.find(QStringLiteral("QualityMenuPanel"))->opacity(), 1.0);
        QVERIFY(!testing_support::saveScreenshot(scene.window.window(),
                                                 QStringLiteral("video-playback-quality-menu"))
                     .isEmpty());
        layer->hideOptions();

        QTRY_VERIFY_WITH_TIMEOUT(player.position() > 1500ms, 10000);
        const std::chrono::milliseconds before = player.position();
        QElapsedTimer sinceBefore;
        sinceBefore.start();
        // Every position the player reports while it plays from here on, with the time it came at: playing
        // on at normal speed, none may be far behind the old position or ahead of where the time allows.
        struct Reported {
            qint64 at;
            qint64 elapsed;
        };
        QList<Reported> playing;
        QObject watch;
        connect(&player, &MediaPlayer::positionChanged, &watch, [&](std::chrono::milliseconds at) {
            if (player.playing() && !player.buffering()) {
                playing.append({at.count(), sinceBefore.elapsed()});
            }
        });
        scene.scope->cubit()->selectQuality(m_low);
        QTRY_VERIFY_WITH_TIMEOUT(colourNear(scene.pixel(0.5, 0.2), 0, 255, 0), 10000);
        QVERIFY(colourNear(scene.pixel(0.5, 0.8), 255, 0, 255));
        QTRY_VERIFY_WITH_TIMEOUT(playing.size() >= 10 && player.position() > before, 10000);
        for (const Reported& reported : std::as_const(playing)) {
            QVERIFY2(reported.at > before.count() - 1000 &&
                         reported.at < before.count() + reported.elapsed + 1000,
                     qPrintable(QStringLiteral("%1 ms, then %2 ms after %3 ms")
                                    .arg(before.count())
                                    .arg(reported.at)
                                    .arg(reported.elapsed)));
        }
    }

    // A second choice of quality before the first one has resumed: the player ends on the second stream,
    // playing from where the learner was before the first choice, give or take a second.
    void qualitySwitchBeforeTheLastResumed() {
        Scene scene(*m_engine);
        QVERIFY(scene.show(twoQualities()));
        MediaPlayer& player = scene.player();
        QTRY_VERIFY_WITH_TIMEOUT(player.playing() && player.position() > 1500ms, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(colourNear(scene.pixel(0.5, 0.2), 255, 0, 0), 5000);
        player.pause();
        QTRY_VERIFY(!player.playing());
        const std::chrono::milliseconds before = player.position();
        VideoPlayerCubit* cubit = scene.scope->cubit();
        // The second choice as soon as the first stream stands at its start, its resume not landed yet.
        bool switched = false;
        QObject watch;
        connect(&player, &MediaPlayer::positionChanged, &watch, [&](std::chrono::milliseconds at) {
            if (!switched && at < 500ms) {
                switched = true;
                cubit->selectQuality(m_high);
            }
        });
        cubit->selectQuality(m_low);
        QTRY_VERIFY_WITH_TIMEOUT(switched, 10000);
        QCOMPARE(cubit->state().selectedVideoUrlText(), m_high);
        QTRY_VERIFY_WITH_TIMEOUT(player.playing() && !player.buffering(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(colourNear(scene.pixel(0.5, 0.2), 255, 0, 0), 5000);
        QVERIFY2(player.position() > before - 1000ms,
                 qPrintable(
                     QStringLiteral("%1 ms after %2 ms").arg(player.position().count()).arg(before.count())));
    }

    // A paused video keeps still: once the pause has settled, for longer than a tick window the player
    // reports no new position, the holder's state (the watermark) stays and the window draws no frame.
    void pausedVideoKeepsStill() {
        Scene scene(*m_engine);
        QVERIFY(scene.show(twoQualities()));
        MediaPlayer& player = scene.player();
        QTRY_VERIFY_WITH_TIMEOUT(player.playing() && player.position() > 500ms, 10000);
        player.pause();
        QTRY_VERIFY(!player.playing());
        QTest::qWait(1000);
        int positions = 0;
        int frames = 0;
        QObject watch;
        connect(&player, &MediaPlayer::positionChanged, &watch, [&] { ++positions; });
        connect(scene.window.window(), &QQuickWindow::frameSwapped, &watch, [&] { ++frames; });
        QSignalSpy states(scene.scope->cubit(), &VideoPlayerCubit::stateChanged);
        QTest::qWait(6000);
        QCOMPARE(positions, 0);
        QCOMPARE(states.count(), 0);
        QCOMPARE(frames, 0);
    }

    // The picture is drawn at the item's place only: the page around the view keeps its colour, so does
    // a part of the box scrolled out of the view, and the controls above the picture still draw over it.
    void pictureStaysInItsPlace_data() {
        QTest::addColumn<double>("scrolled");
        QTest::newRow("whole box") << 0.0;
        QTest::newRow("box partly scrolled out") << 100.0;
    }
    void pictureStaysInItsPlace() {
        QFETCH(double, scrolled);
        Scene scene(*m_engine);
        const QRectF view(120, 90, 520, 500);
        QVERIFY(scene.show(twoQualities(), view));
        QQuickItem* page = nullptr;
        for (QQuickItem* item : scene.window.view()->findChildren<QQuickItem*>()) {
            if (item->inherits("QQuickFlickable")) {
                page = item;
            }
        }
        QVERIFY(page);
        page->setProperty("contentY", scrolled);
        QQuickItem* box = scene.window.find(QStringLiteral("VideoBox"));
        const QRectF boxRect = box->mapRectToScene(box->boundingRect());
        QCOMPARE(boxRect.top(), view.top() - scrolled);
        const QRectF shown = boxRect & view;
        // The 4:3 clip fills the box's height: red in its upper half, blue below, black at the sides.
        const double middle = boxRect.center().y();
        const QPointF red(view.center().x(), (shown.top() + middle) / 2);
        const QPointF blue(view.center().x(), (middle + shown.bottom()) / 2);
        QTRY_VERIFY_WITH_TIMEOUT(scene.player().playing() && scene.player().position() > 200ms, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(colourNear(scene.pixelAt(red), 255, 0, 0), 10000);
        QVERIFY2(colourNear(scene.pixelAt(blue), 0, 0, 255), qPrintable(scene.pixelAt(blue).name()));
        QVERIFY(colourNear(scene.pixelAt(QPointF(shown.left() + 8, blue.y()), 0), 0, 0, 0));
        const QList<QPointF> outside{{view.left() - 3, red.y()},
                                     {view.right() + 3, red.y()},
                                     {view.left() - 3, blue.y()},
                                     {view.right() + 3, blue.y()},
                                     {view.center().x(), view.top() - 3},
                                     {view.left() + 6, shown.bottom() + 6},
                                     {view.center().x(), view.bottom() + 3}};
        for (const QPointF& point : outside) {
            QVERIFY2(colourNear(scene.pixelAt(point, 0), 255, 255, 255),
                     qPrintable(QStringLiteral("(%1, %2): %3")
                                    .arg(point.x())
                                    .arg(point.y())
                                    .arg(scene.pixelAt(point, 0).name())));
        }
        const int bare = scene.pixelAt(red).red();
        scene.scope->controls()->onMouseHover();
        QTRY_COMPARE(scene.window.find(QStringLiteral("VideoControlStack"))->opacity(), 1.0);
        // The controls' shade over the picture.
        QTRY_VERIFY2(scene.pixelAt(red).red() < bare - 25, qPrintable(scene.pixelAt(red).name()));
        QVERIFY(colourNear(scene.pixelAt(red), 200, 0, 0));
        QVERIFY(colourNear(scene.pixelAt(QPointF(view.center().x(), view.top() - 3), 0), 255, 255, 255));
        if (scrolled == 0) {
            QVERIFY(
                !testing_support::saveScreenshot(scene.window.window(), QStringLiteral("video-in-its-place"))
                     .isEmpty());
        }
    }

    // Full screen shows the same picture over the whole window; Escape leaves it.
    void fullScreen() {
        Scene scene(*m_engine);
        QVERIFY(scene.show(twoQualities()));
        QTRY_VERIFY_WITH_TIMEOUT(colourNear(scene.pixel(0.5, 0.2), 255, 0, 0), 10000);
        scene.scope->controls()->onMouseHover();
        QTRY_VERIFY(scene.window.find(QStringLiteral("FullscreenToggleButton")));
        scene.window.click(scene.window.find(QStringLiteral("FullscreenToggleButton")));
        QTRY_VERIFY(scene.window.window()->windowStates().testFlag(Qt::WindowFullScreen));
        QQuickItem* output = scene.window.find(QStringLiteral("VideoOutput"));
        QTRY_COMPARE(output->size(), scene.window.window()->size());
        QCOMPARE(output->parentItem(), scene.window.window()->contentItem());
        QTRY_VERIFY_WITH_TIMEOUT(colourNear(scene.pixel(0.5, 0.2), 255, 0, 0), 5000);
        QTest::keyClick(scene.window.window(), Qt::Key_Escape);
        QTRY_VERIFY(!scene.window.window()->windowStates().testFlag(Qt::WindowFullScreen));
        QCOMPARE(output->parentItem(), scene.window.find(QStringLiteral("VideoBox")));
        QTRY_VERIFY_WITH_TIMEOUT(colourNear(scene.pixel(0.5, 0.2), 255, 0, 0), 5000);
    }

    // Closing the view while it plays ends the player and its threads; nothing crashes. A first view
    // starts what lives for the whole process (the scene graph's, the image loader's, the session bus's
    // threads); a second one must leave the count where the first left it.
    void closingMidPlay() {
        int baseline = 0;
        for (int round = 0; round < 2; ++round) {
            Scene scene(*m_engine);
            QVERIFY(scene.show(twoQualities()));
            QTRY_VERIFY_WITH_TIMEOUT(scene.player().playing() && scene.player().position() > 300ms, 10000);
            if (round == 1) {
                QVERIFY(threadCount() > baseline);
            }
            QPointer<VideoPlayerCubit> cubit = scene.scope->cubit();
            scene.window.removeView();
            QTRY_VERIFY(!cubit);
            scene.window.window()->contentItem()->update();
            if (round == 0) {
                // The native player's threads end a little after its last user lets go.
                QTest::qWait(1000);
                baseline = threadCount();
            } else {
                QTRY_COMPARE_WITH_TIMEOUT(threadCount(), baseline, 10000);
            }
        }
    }
};

LUMORA_QML_TEST_MAIN(TestVideoPlayerMpv)
#include "tst_video_player_mpv.moc"
