// The video view in the course content screen, against the fake gateway, with a fake media player and
// the fake clock: which items play, the read mark once every fifth is watched (one at a time), and the
// player kept through the refetches that follow the progress marks.
#include "content_views_window.h"
#include "fake_media_player.h"
#include "qml_warnings.h"

#include "app_services/app_services.h"
#include "orvanta/configs/session_callbacks.h"
#include "orvanta/cubits/video_player/random_source.h"
#include "orvanta/cubits/video_player/video_player_cubit.h"
#include "orvanta/cubits/video_player/watched_fifths_database.h"
#include "orvanta/routes/back_action.h"
#include "orvanta/routes/router.h"
#include "orvanta/screens/course_content/video_player/video_player_scope.h"
#include "orvanta/screens/course_content/video_player/video_player_view_services.h"
#include "video_output_plugin.h"

#include "engine/plugin_registrar.h"
#include "engine/service_registry.h"
#include "engine/services/video_output_service.h"

#include <QPointer>
#include <QtTest>

using namespace course_content_test;
using namespace std::chrono_literals;
using orvanta::cubits::video_player::RandomSource;
using orvanta::cubits::video_player::VideoPlayerCubit;
using orvanta::cubits::video_player::WatchedFifthsDatabase;
using orvanta::screens::course_content::video_player::VideoPlayerScope;
using orvanta::screens::course_content::video_player::VideoPlayerViewServices;
using testing_support::FakeMediaPlayer;
using testing_support::FakeResponse;

namespace {

const QString kStream = QStringLiteral("https://media.example/v/7-medium.mp4");

QByteArray videoCourse(qint64 doneStatus, std::optional<QString> address = kStream,
                       std::optional<qint64> fileType = 0) {
    return oneFileAnswer({.id = 7,
                          .fileType = fileType,
                          .doneStatus = doneStatus,
                          .title = QStringLiteral("ویدیوی کوتاه: مرور مجموعه‌ها"),
                          .videoAddress = std::move(address)});
}

// One session of two videos, 7 and 8.
QByteArray twoVideos() {
    return courseAnswer(Json::array(
        {session(11, 1, QStringLiteral("جلسه"),
                 Json::array({sessionFile({.id = 7, .fileType = 0, .doneStatus = 2, .videoAddress = kStream}),
                              sessionFile({.id = 8,
                                           .fileType = 0,
                                           .doneStatus = 2,
                                           .videoAddress = QStringLiteral("https://media.example/8.mp4"),
                                           .order = 2})}))}));
}

} // namespace

class TestCourseVideo : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<WatchedFifthsDatabase> m_database;
    RandomSource m_random{7};
    std::unique_ptr<ContentViewsWindow> m_w;
    QPointer<FakeMediaPlayer> m_player;
    int m_players = 0;

    // The course of `answer` open in the screen, its file selected (the refetches then answering
    // `refetched` when given); the video views on the fakes, with a database of the test's own.
    bool openAndSelect(const QByteArray& answer, const QByteArray& refetched = {}) {
        m_w = std::make_unique<ContentViewsWindow>();
        m_database = std::make_unique<WatchedFifthsDatabase>(
            m_dir.filePath(QLatin1String(QTest::currentTestFunction()) +
                           QLatin1String(QTest::currentDataTag()) + QStringLiteral(".db")));
        VideoPlayerViewServices services;
        services.random = &m_random;
        services.database = m_database.get();
        services.learnerSub = [] {
            return std::optional<QString>(QStringLiteral("learner-1"));
        };
        services.createPlayer = [this] {
            auto fake = std::make_unique<FakeMediaPlayer>();
            m_player = fake.get();
            ++m_players;
            return fake;
        };
        app_services::AppServices::instance().videoPlayerViews() = std::move(services);
        if (!m_w->open(answer)) {
            return false;
        }
        // Full screen as the platform does it: the video output plug-in over the window that shows.
        engine::PluginRegistrar registrar(QStringLiteral("VideoOutput"), &m_w->platform.registry,
                                          m_w->app->window().engine(), m_w->app->window().window());
        VideoOutputPluginRegisterWithRegistrar(&registrar);
        if (!refetched.isEmpty()) {
            m_w->app->gateway.on("POST", kSessionDetails, FakeResponse::json(200, refetched));
        }
        m_w->select(0, 0);
        return QTest::qWaitFor([this] { return m_w->view("VideoPlayerView") != nullptr; });
    }
    [[nodiscard]] VideoPlayerScope* scope() const {
        QQuickItem* view = m_w->view("VideoPlayerView");
        return view ? view->findChild<VideoPlayerScope*>() : nullptr;
    }
    [[nodiscard]] int reads() const { return m_w->count(kRead); }
    // Plays on to `seconds`, one position report per 5 s window of the clock.
    void playTo(int seconds) {
        m_w->app->time.clock.advance(5s);
        m_player->reportPosition(std::chrono::seconds(seconds));
    }
    // The stream loads and plays, 60 s long.
    void startPlaying() {
        m_player->reportItemCount(1);
        m_player->reportDuration(60s);
        m_player->finishLoading();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void cleanup() {
        // A read mark's refetch still waiting lands first: nothing the case started is left on the clock.
        if (m_w) {
            m_w->settle();
        }
        m_w.reset();
        m_database.reset();
        m_players = 0;
    }

    // Every item the content area plays, with and without an address.
    void itemsThatPlay_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("failure");
        QTest::newRow("video") << videoCourse(2) << false;
        QTest::newRow("no kind") << videoCourse(2, kStream, std::nullopt) << false;
        QTest::newRow("link with a video") << videoCourse(2, kStream, 3) << false;
        QTest::newRow("video without an address") << videoCourse(2, std::nullopt) << true;
        QTest::newRow("video with an empty address") << videoCourse(2, QString()) << true;
    }
    void itemsThatPlay() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, failure);
        QVERIFY(openAndSelect(answer));
        QVERIFY(scope() && scope()->cubit());
        QCOMPARE(scope()->cubit()->state().isFailure, failure);
        QCOMPARE(m_player->opened, failure ? QStringList() : QStringList{kStream});
        QQuickItem* text = m_w->app->window().find("VideoFailureText");
        QVERIFY(text);
        QCOMPARE(text->isVisible(), failure);
        QCOMPARE(m_w->app->window().find("VideoOutput")->isVisible(), !failure);
        QCOMPARE(scope()->title(), QStringLiteral("ویدیوی کوتاه: مرور مجموعه‌ها"));
    }

    // Opening a file not started marks it in progress and refetches the same file: the view, its player
    // and the stream stay as they were; then the five fifths send one read mark, and its refetch, which
    // brings the file done, keeps them too.
    void refetchesKeepThePlayer() {
        QVERIFY(openAndSelect(videoCourse(0), videoCourse(2)));
        const QPointer<QQuickItem> view = m_w->view("VideoPlayerView");
        const QPointer<VideoPlayerCubit> player = scope()->cubit();
        startPlaying();
        playTo(3);
        m_w->settle();
        QCOMPARE(m_w->count(kInProgress), 1);
        QCOMPARE(m_w->count(kSessionDetails), 2);
        QCOMPARE(m_w->cubit()->state().selectedSessionFile->doneStatus, std::optional<qint64>(2));
        QCOMPARE(m_w->view("VideoPlayerView"), view.data());
        QCOMPARE(scope()->cubit(), player.data());
        QCOMPARE(m_players, 1);
        QCOMPARE(m_player->opened, QStringList{kStream});

        // 3 s is the first fifth; 12 s still the first, 13 s the second, then the rest.
        m_w->app->gateway.on("POST", kSessionDetails, FakeResponse::json(200, videoCourse(1)));
        for (const int seconds : {12, 13, 30, 40}) {
            playTo(seconds);
        }
        QVERIFY(m_w->app->gateway.waitUntilIdle());
        QCOMPARE(reads(), 0);
        playTo(60);
        QTRY_COMPARE(reads(), 1);
        m_w->settle();
        QTRY_COMPARE(m_w->cubit()->state().selectedSessionFile->doneStatus, std::optional<qint64>(1));
        QCOMPARE(m_w->view("VideoPlayerView"), view.data());
        QCOMPARE(scope()->cubit(), player.data());
        QCOMPARE(m_players, 1);
        QCOMPARE(m_player->opened, QStringList{kStream});
        QCOMPARE(m_player->position(), std::chrono::milliseconds(60s));
        // A done file is not marked again.
        playTo(59);
        m_w->settle();
        QCOMPARE(reads(), 1);
    }

    // While the read mark waits for its answer the later ticks send none; once it has failed, the next
    // tick sends it again.
    void oneReadMarkAtATime() {
        QVERIFY(openAndSelect(videoCourse(2)));
        auto held = FakeResponse::json(500, R"({"message":"x"})");
        held.hold = true;
        m_w->app->gateway.on("POST", kRead, held);
        startPlaying();
        for (const int seconds : {1, 13, 25, 37, 49}) {
            playTo(seconds);
        }
        QTRY_COMPARE(reads(), 1);
        playTo(55);
        playTo(58);
        QVERIFY(m_w->app->gateway.waitUntilIdle());
        QCOMPARE(reads(), 1);
        m_w->app->gateway.on("POST", kRead, FakeResponse::json(200, R"({"data":true})"));
        m_w->app->gateway.release();
        QVERIFY(m_w->app->gateway.waitUntilIdle());
        QTest::qWait(50);
        playTo(59);
        QTRY_COMPARE(reads(), 2);
    }

    void fullScreenEndsWithTheView_data() {
        QTest::addColumn<QString>("leave");
        QTest::newRow("the back key and the exit dialog") << QStringLiteral("back");
        QTest::newRow("a sign-out") << QStringLiteral("sign-out");
        QTest::newRow("another file selected") << QStringLiteral("another file");
    }

    // Full screen is the window's, and the view that put the window there takes it back when it goes,
    // however the learner leaves it.
    void fullScreenEndsWithTheView() {
        QFETCH(QString, leave);
        QVERIFY(openAndSelect(twoVideos()));
        QQuickWindow* window = m_w->app->window().window();
        scope()->controls()->onMouseHover();
        QTRY_VERIFY(m_w->app->window().find("FullscreenToggleButton"));
        m_w->app->window().click(m_w->app->window().find("FullscreenToggleButton"));
        QTRY_VERIFY(window->windowStates().testFlag(Qt::WindowFullScreen));
        const QPointer<QQuickItem> view = m_w->view("VideoPlayerView");

        if (leave == u"back") {
            QVERIFY(orvanta::routes::backAction());
            QTRY_VERIFY(m_w->app->window().find("ExitCourseContentLeave"));
            QQuickItem* leaveButton = m_w->app->window().find("ExitCourseContentLeave");
            QTRY_VERIFY(leaveButton->isVisible());
            m_w->app->window().click(leaveButton);
            QTRY_COMPARE(m_w->app->router().location(), QStringLiteral("/"));
        } else if (leave == u"sign-out") {
            app_services::AppServices::instance().sessionCallbacks().onTokenRemoved();
            m_w->app->time.clock.advance(1s);
            QTRY_COMPARE(m_w->app->router().location(), QStringLiteral("/"));
        } else {
            m_w->select(0, 1);
            QTRY_VERIFY(scope() && m_w->view("VideoPlayerView") != view.data());
        }
        QTRY_VERIFY(!view);
        QTRY_VERIFY(!window->windowStates().testFlag(Qt::WindowFullScreen));
    }

    // Another file gets a player of its own; the first one is disposed with its view.
    void anotherFileAnotherPlayer() {
        QVERIFY(openAndSelect(twoVideos()));
        const QPointer<FakeMediaPlayer> first = m_player;
        const QPointer<VideoPlayerCubit> firstHolder = scope()->cubit();
        m_w->select(0, 1);
        QTRY_VERIFY(scope() && scope()->cubit() && scope()->cubit() != firstHolder.data());
        QCOMPARE(m_players, 2);
        QTRY_VERIFY(!first || first->disposed);
        QCOMPARE(m_player->opened, QStringList{QStringLiteral("https://media.example/8.mp4")});
    }
};

LUMORA_QML_TEST_MAIN(TestCourseVideo)
#include "tst_course_video.moc"
