// The video player's state holder over a fake player, a fake clock, a seeded random source and a real
// SQLite file in a temporary folder: the stream choice, the resume after a change of quality, the
// thinning of the position reports, the watermark, the watched fifths and the read mark.
#include "fake_course_content.h"
#include "fake_media_player.h"

#include "orvanta/cubits/video_player/random_source.h"
#include "orvanta/cubits/video_player/video_player_cubit.h"
#include "orvanta/cubits/video_player/watched_fifths_database.h"
#include "orvanta/cubits/video_player/watched_fifths_store.h"

#include "fake_clock.h"

#include <sqlite3.h>
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace orvanta::models;
using namespace std::chrono_literals;
using orvanta::cubits::video_player::getFirstAvailableVideoUrl;
using orvanta::cubits::video_player::RandomSource;
using orvanta::cubits::video_player::VideoPlayerCubit;
using orvanta::cubits::video_player::VideoPlayerDependencies;
using orvanta::cubits::video_player::WatchedFifthsDatabase;
using orvanta::cubits::video_player::WatchedFifthsStore;
using testing_support::FakeClock;
using testing_support::FakeCourseContent;
using testing_support::FakeMediaPlayer;

namespace {

const QString kLarge = QStringLiteral("https://media.example/v/large.mp4");
const QString kMedium = QStringLiteral("https://media.example/v/medium.mp4");
const QString kSmall = QStringLiteral("https://media.example/v/small.mp4");
const QString kMini = QStringLiteral("https://media.example/v/mini.mp4");
const QString kVeryMini = QStringLiteral("https://media.example/v/very-mini.mp4");
const QString kLearner = QStringLiteral("learner-7");

OnlineVideo allStreams() {
    OnlineVideo streams;
    streams.large = kLarge;
    streams.medium = kMedium;
    streams.small = kSmall;
    streams.miniSmall = kMini;
    streams.veryMiniSmall = kVeryMini;
    return streams;
}

SessionFile videoFile(qint64 id, std::optional<OnlineVideo> streams = allStreams()) {
    SessionFile file;
    file.id = id;
    file.fileType = 0;
    file.doneStatus = 2;
    file.onlineVideo = std::move(streams);
    return file;
}

PeopleInfo learnerRecord() {
    PeopleInfo learner;
    learner.mobile = QStringLiteral("09121234567");
    learner.fullName = QStringLiteral("سارا محمدی");
    learner.nationalCode = QStringLiteral("0012345678");
    return learner;
}

// How long a call took on the clock of the wall, and whether it waited in that time: a thread that
// waits (for a lock, a file, another thread) gives up the processor of its own accord, while one that
// the scheduler of a busy machine holds back does not.
struct Waited {
    std::chrono::nanoseconds wall{0};
    long voluntarySwitches = 0;

    // Done within `frame`, or longer only because the machine was busy; and never longer than a tenth of
    // a second, whatever the reason.
    [[nodiscard]] bool within(std::chrono::nanoseconds frame) const {
        return wall < 100ms && (wall < frame || voluntarySwitches == 0);
    }
    [[nodiscard]] QString text() const {
        return QStringLiteral("%1 µs, %2 waits").arg(wall.count() / 1000).arg(voluntarySwitches);
    }
};

long voluntarySwitches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

template <class Call> Waited timed(Call call) {
    const long switches = voluntarySwitches();
    QElapsedTimer timer;
    timer.start();
    call();
    return {std::chrono::nanoseconds(timer.nsecsElapsed()), voluntarySwitches() - switches};
}

// One state holder with its fakes, a database in a temporary folder and a seeded random source.
class PlayerFixture {
public:
    PlayerFixture()
        : m_database(std::make_unique<WatchedFifthsDatabase>(databasePath())) {}

    // The holder of `file`, once its box has read what earlier runs stored (unless `waitForTheBox` is
    // false).
    VideoPlayerCubit& make(SessionFile file, PeopleInfo learner = learnerRecord(),
                           std::optional<QString> sub = kLearner, bool waitForTheBox = true) {
        content.select(file);
        VideoPlayerDependencies dependencies;
        dependencies.clock = &clock;
        dependencies.random = &random;
        dependencies.database = m_database.get();
        dependencies.learnerSub = std::move(sub);
        dependencies.createPlayer = [this] {
            auto fake = std::make_unique<FakeMediaPlayer>();
            player = fake.get();
            return fake;
        };
        cubit =
            std::make_unique<VideoPlayerCubit>(learner, &content, std::move(file), std::move(dependencies));
        if (waitForTheBox) {
            settle();
        }
        return *cubit;
    }

    // Lets the database's worker end what it was asked, and its answers arrive.
    void settle() { m_database->waitForPendingWork(); }

    QString databasePath() const { return m_dir.filePath(WatchedFifthsDatabase::fileName()); }
    // The database as a later run of the application finds it.
    void reopenDatabase() {
        cubit.reset();
        m_database = std::make_unique<WatchedFifthsDatabase>(databasePath());
    }
    QList<int> storedFifths(qint64 fileId, const QString& sub = kLearner) const {
        m_database->waitForPendingWork();
        WatchedFifthsStore store(databasePath());
        if (!store.open()) {
            return {-1};
        }
        return store.fifths(WatchedFifthsStore::boxName(sub, fileId)).value_or(QList<int>{-1});
    }
    void storeFifths(qint64 fileId, const QList<int>& fifths, const QString& sub = kLearner) const {
        WatchedFifthsStore store(databasePath());
        QVERIFY(store.open());
        for (int fifth : fifths) {
            QVERIFY(store.addFifth(WatchedFifthsStore::boxName(sub, fileId), fifth));
        }
    }

    // A report of the position `at` of a video of `duration`, after the clock moved on by a full window,
    // so it passes the thinning; then the writes it started.
    void tickAt(std::chrono::milliseconds at, std::chrono::milliseconds duration) {
        clock.advance(VideoPlayerCubit::kTickWindow);
        player->reportDuration(duration);
        player->reportPosition(at);
        settle();
    }

    FakeClock clock;
    RandomSource random{20240320};
    FakeCourseContent content;
    FakeMediaPlayer* player = nullptr;
    std::unique_ptr<VideoPlayerCubit> cubit;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<WatchedFifthsDatabase> m_database;
};

} // namespace

class TestVideoPlayerCubit : public QObject {
    Q_OBJECT

private slots:
    void firstStreamByQuality_data() {
        QTest::addColumn<QStringList>("streams"); // large, medium, small, miniSmall, veryMiniSmall
        QTest::addColumn<QString>("expected");    // empty: none
        QTest::newRow("all five: medium first")
            << QStringList{kLarge, kMedium, kSmall, kMini, kVeryMini} << kMedium;
        QTest::newRow("medium empty: small") << QStringList{kLarge, "", kSmall, kMini, kVeryMini} << kSmall;
        QTest::newRow("then miniSmall") << QStringList{kLarge, "", "", kMini, kVeryMini} << kMini;
        QTest::newRow("then veryMiniSmall") << QStringList{kLarge, "", "", "", kVeryMini} << kVeryMini;
        QTest::newRow("large last") << QStringList{kLarge, "", "", "", ""} << kLarge;
        QTest::newRow("all empty") << QStringList{"", "", "", "", ""} << QString();
        QTest::newRow("all absent") << QStringList{} << QString();
    }

    // The first stream opened, or the failure when there is none; a failure opens nothing.
    void firstStreamByQuality() {
        QFETCH(QStringList, streams);
        QFETCH(QString, expected);
        OnlineVideo video;
        if (!streams.isEmpty()) {
            video.large = streams[0];
            video.medium = streams[1];
            video.small = streams[2];
            video.miniSmall = streams[3];
            video.veryMiniSmall = streams[4];
        }
        QCOMPARE(getFirstAvailableVideoUrl(video).value_or(QString()), expected);

        PlayerFixture fixture;
        VideoPlayerCubit& cubit = fixture.make(videoFile(31, video));
        QCOMPARE(cubit.state().isFailure, expected.isEmpty());
        QCOMPARE(cubit.state().selectedVideoUrlText(), expected);
        QCOMPARE(fixture.player->opened, expected.isEmpty() ? QStringList() : QStringList{expected});
        QVERIFY(fixture.player->calls.filter(QStringLiteral("play")).isEmpty());
    }

    void noStreamsAtAllIsAFailure() {
        PlayerFixture fixture;
        VideoPlayerCubit& cubit = fixture.make(videoFile(31, std::nullopt));
        QVERIFY(cubit.state().isFailure);
        QVERIFY(fixture.player->opened.isEmpty());
        // It never goes back: a later choice still finds no stream.
        cubit.selectVideo(kMedium);
        QVERIFY(cubit.state().isFailure);
        QVERIFY(fixture.player->opened.isEmpty());
    }

    // The first opening starts from the beginning once the stream no longer buffers; reports that it
    // buffers are ignored, and a later one that it does not changes nothing.
    void firstOpeningStartsAtTheBeginning() {
        PlayerFixture fixture;
        fixture.make(videoFile(31));
        FakeMediaPlayer& player = *fixture.player;
        QCOMPARE(player.calls, QStringList{"open " + kMedium});
        player.reportBuffering(true);
        player.finishLoading();
        QCOMPARE(player.calls, (QStringList{"open " + kMedium, "seek 0", "play"}));
        player.reportBuffering(true);
        player.reportBuffering(false);
        QCOMPARE(player.calls.size(), 3);
    }

    void openStreamIsNotReopened() {
        PlayerFixture fixture;
        VideoPlayerCubit& cubit = fixture.make(videoFile(31));
        fixture.player->finishLoading();
        QSignalSpy states(&cubit, &VideoPlayerCubit::stateChanged);
        cubit.selectVideo(kMedium);
        QCOMPARE(fixture.player->opened, QStringList{kMedium});
        QCOMPARE(states.count(), 0);
    }

    // Another quality opens at the position the player had when it was chosen.
    void qualitySwitchResumesAtTheOldPosition() {
        PlayerFixture fixture;
        VideoPlayerCubit& cubit = fixture.make(videoFile(31));
        FakeMediaPlayer& player = *fixture.player;
        player.finishLoading();
        player.reportPosition(42'300ms);
        player.calls.clear();

        cubit.selectQuality(kSmall);
        QCOMPARE(cubit.state().selectedVideoUrlText(), kSmall);
        QCOMPARE(player.calls, QStringList{"open " + kSmall});
        // The new stream starts at 0 while it loads; the resume waits for it.
        player.reportPosition(0ms);
        player.reportBuffering(true);
        QCOMPARE(player.calls.size(), 1);
        player.finishLoading();
        QCOMPARE(player.calls, (QStringList{"open " + kSmall, "seek 42300", "play"}));

        // A second choice before the first resumed replaces its listener: one resume, the latest.
        player.calls.clear();
        player.reportPosition(50'000ms);
        cubit.selectQuality(kLarge);
        cubit.selectQuality(kMini);
        player.finishLoading();
        QCOMPARE(player.calls, (QStringList{"open " + kLarge, "open " + kMini, "seek 50000", "play"}));
    }

    void positionReportsAreThinned_data() {
        QTest::addColumn<QList<int>>("reportsAtMs");
        QTest::addColumn<QList<int>>("passingMs");
        QTest::newRow("the first passes at once") << QList<int>{0} << QList<int>{0};
        QTest::newRow("the rest of the window is dropped") << QList<int>{0, 1000, 4999} << QList<int>{0};
        QTest::newRow("the first after the window opens the next one")
            << QList<int>{0, 3000, 5000, 9999, 10000} << QList<int>{0, 5000, 10000};
        QTest::newRow("no trailing report: a window starts at the next report")
            << QList<int>{0, 4000, 7000, 11000, 12500} << QList<int>{0, 7000, 12500};
    }

    // Each passing report moves the watermark; the others change nothing.
    void positionReportsAreThinned() {
        QFETCH(QList<int>, reportsAtMs);
        QFETCH(QList<int>, passingMs);
        PlayerFixture fixture;
        VideoPlayerCubit& cubit = fixture.make(videoFile(31));
        fixture.player->finishLoading();
        fixture.player->reportDuration(60s);
        QList<int> passed;
        int at = 0;
        for (int report : reportsAtMs) {
            fixture.clock.advance(std::chrono::milliseconds(report - at));
            at = report;
            const auto before = cubit.state();
            fixture.player->reportPosition(std::chrono::milliseconds(1000 + report));
            if (!(cubit.state() == before)) {
                passed.append(report);
            }
        }
        QCOMPARE(passed, passingMs);
    }

    // A paused video moves nothing: its position reports (a seek while paused, a last frame settling)
    // leave the watermark where it was and record no fifth; playing again, the next report moves it.
    void pausedVideoMovesNothing() {
        PlayerFixture fixture;
        VideoPlayerCubit& cubit = fixture.make(videoFile(31));
        FakeMediaPlayer& player = *fixture.player;
        player.finishLoading();
        fixture.tickAt(10s, 60s);
        const auto moved = cubit.state();
        QVERIFY(moved.waterMarkShown(800, 450));
        player.pause();
        for (const auto at : {10'040ms, 30'000ms, 50'000ms}) {
            fixture.clock.advance(VideoPlayerCubit::kTickWindow);
            player.reportPosition(at);
            QVERIFY(cubit.state() == moved);
        }
        QCOMPARE(fixture.storedFifths(31), QList<int>{1});
        player.play();
        fixture.tickAt(50'040ms, 60s);
        QVERIFY(!(cubit.state() == moved));
        QCOMPARE(fixture.storedFifths(31), (QList<int>{1, 5}));
    }

    // The watermark moves only from 1 ms on and only while the player does not buffer.
    void watermarkMovesOnlyWhilePlaying() {
        PlayerFixture fixture;
        VideoPlayerCubit& cubit = fixture.make(videoFile(31));
        fixture.player->finishLoading();
        fixture.player->reportPosition(0ms);
        QVERIFY(!cubit.state().percentSizeWidth);
        fixture.clock.advance(5s);
        fixture.player->reportBuffering(true);
        fixture.player->reportPosition(1ms);
        QVERIFY(!cubit.state().percentSizeWidth);
        fixture.clock.advance(5s);
        fixture.player->reportBuffering(false);
        fixture.player->reportPosition(2ms);
        QVERIFY(cubit.state().percentSizeWidth);
    }

    // Over many moves every value stays in its range, the text is one of the learner's and the colour
    // is at 40 % opacity; the draws are those of the seeded source, in the documented order.
    void watermarkValuesStayInTheirRanges() {
        PlayerFixture fixture;
        VideoPlayerCubit& cubit = fixture.make(videoFile(31));
        fixture.player->finishLoading();
        fixture.player->reportDuration(3600s);
        QCOMPARE(cubit.waterMarkTexts(),
                 (QStringList{"09121234567", QStringLiteral("سارا محمدی"), "0012345678"}));
        RandomSource replay(20240320);
        QSet<QString> texts;
        for (int i = 1; i <= 1000; ++i) {
            fixture.clock.advance(5s);
            fixture.player->reportPosition(std::chrono::milliseconds(i * 1000));
            const auto& state = cubit.state();
            QVERIFY(*state.rotateRadius >= -0.08 && *state.rotateRadius < 0.08);
            QVERIFY(*state.percentSizeWidth >= 0.12 && *state.percentSizeWidth < 0.22);
            QVERIFY(*state.percentSizeHeight >= 0.07 && *state.percentSizeHeight < 0.11);
            QVERIFY(*state.percentPositionX >= 0.05 && *state.percentPositionX < 0.95);
            QVERIFY(*state.percentPositionY >= 0.05 && *state.percentPositionY < 0.95);
            QCOMPARE(qAlpha(*state.waterMarkTextColor), 102);
            QVERIFY(cubit.waterMarkTexts().contains(*state.waterMarkText));
            texts.insert(*state.waterMarkText);

            QCOMPARE(*state.rotateRadius, replay.randomDouble(-0.08, 0.08));
            QCOMPARE(*state.percentSizeWidth, replay.randomDouble(0.12, 0.22));
            QCOMPARE(*state.percentSizeHeight, replay.randomDouble(0.07, 0.11));
            QCOMPARE(*state.percentPositionX, replay.randomDouble(0.05, 0.95));
            QCOMPARE(*state.percentPositionY, replay.randomDouble(0.05, 0.95));
            QCOMPARE(*state.waterMarkText, cubit.waterMarkTexts().at(replay.randomInt(2)));
            QCOMPARE(*state.waterMarkTextColor, replay.randomColor());
        }
        QCOMPARE(texts.size(), 3);
    }

    // A learner without any of the three texts: the watermark has no text, the fifths still count.
    void learnerWithoutTexts() {
        PlayerFixture fixture;
        PeopleInfo nobody;
        nobody.mobile = QString();
        VideoPlayerCubit& cubit = fixture.make(videoFile(31), nobody);
        fixture.player->finishLoading();
        fixture.tickAt(30s, 60s);
        QVERIFY(cubit.waterMarkTexts().isEmpty());
        QCOMPARE(cubit.state().waterMarkTextValue(), QString());
        QVERIFY(cubit.state().percentSizeWidth);
        QVERIFY(!cubit.state().waterMarkShown(800, 450));
        QCOMPARE(fixture.storedFifths(31), QList<int>{3});
    }

    // A buffering report while nothing is buffered hides the watermark until the next move.
    void bufferingWithNothingBufferedHidesTheWatermark() {
        PlayerFixture fixture;
        VideoPlayerCubit& cubit = fixture.make(videoFile(31));
        FakeMediaPlayer& player = *fixture.player;
        player.finishLoading(3s);
        fixture.tickAt(10s, 60s);
        const auto moved = cubit.state();
        QVERIFY(moved.waterMarkShown(800, 450));

        player.reportBuffering(true); // 3 s buffered: nothing changes
        QVERIFY(cubit.state() == moved);
        player.reportBuffer(0ms);
        player.reportBuffering(false);
        const auto& hidden = cubit.state();
        QCOMPARE(*hidden.percentSizeWidth, 0.0);
        QCOMPARE(*hidden.percentSizeHeight, 0.0);
        QCOMPARE(*hidden.percentPositionX, 0.0);
        QCOMPARE(*hidden.percentPositionY, 0.0);
        QCOMPARE(*hidden.waterMarkText, QString());
        QCOMPARE(hidden.rotateRadius, moved.rotateRadius);
        QCOMPARE(hidden.waterMarkTextColor, moved.waterMarkTextColor);
        QVERIFY(!hidden.waterMarkShown(800, 450));

        player.reportBuffer(5s);
        fixture.tickAt(15s, 60s);
        QVERIFY(cubit.state().waterMarkShown(800, 450));
    }

    void fifthOfThePosition_data() {
        QTest::addColumn<int>("positionS");
        QTest::addColumn<int>("durationS");
        QTest::addColumn<int>("fifth");
        QTest::newRow("0 of 0") << 0 << 0 << 1;
        QTest::newRow("0 of 60") << 0 << 60 << 1;
        QTest::newRow("30 of an unknown duration") << 30 << 0 << 1;
        QTest::newRow("12 of 60") << 12 << 60 << 1;
        QTest::newRow("13 of 60") << 13 << 60 << 2;
        QTest::newRow("36 of 60") << 36 << 60 << 3;
        QTest::newRow("48 of 60") << 48 << 60 << 4;
        QTest::newRow("60 of 60") << 60 << 60 << 5;
        QTest::newRow("the last frame past the end") << 61 << 60 << 5;
    }

    // The fifth a tick records, from whole seconds of the player's position and duration.
    void fifthOfThePosition() {
        QFETCH(int, positionS);
        QFETCH(int, durationS);
        QFETCH(int, fifth);
        PlayerFixture fixture;
        fixture.make(videoFile(31));
        fixture.player->finishLoading();
        // 999 ms more never changes the whole seconds.
        fixture.tickAt(std::chrono::milliseconds(positionS * 1000 + 999), std::chrono::seconds(durationS));
        QCOMPARE(fixture.storedFifths(31), QList<int>{fifth});
    }

    // No fifth without an item in the player, before the box opened or for a done file.
    void noFifthWithoutItemOrForADoneFile() {
        PlayerFixture fixture;
        VideoPlayerCubit& cubit = fixture.make(videoFile(31));
        fixture.player->finishLoading();
        fixture.player->reportItemCount(0);
        fixture.tickAt(20s, 60s);
        QCOMPARE(fixture.storedFifths(31), QList<int>{});
        fixture.player->reportItemCount(1);

        SessionFile done = videoFile(31);
        done.doneStatus = 1;
        fixture.content.select(done);
        fixture.tickAt(40s, 60s);
        QCOMPARE(fixture.storedFifths(31), QList<int>{});
        // The watermark moves all the same.
        QVERIFY(cubit.state().waterMarkShown(800, 450));
    }

    // Fifths watched in an earlier run count: the fifth one read mark goes out once, however many ticks
    // come while it is on its way.
    void oneReadMarkOnceAllFiveAreStored() {
        PlayerFixture fixture;
        fixture.storeFifths(31, {1, 2, 3});
        fixture.reopenDatabase();
        fixture.content.holdMarks = true;
        VideoPlayerCubit& cubit = fixture.make(videoFile(31));
        QCOMPARE(cubit.box()->values(), (QList<int>{1, 2, 3}));
        fixture.player->finishLoading();

        fixture.tickAt(45s, 60s);
        QCOMPARE(fixture.content.marks.size(), 0u);
        fixture.tickAt(55s, 60s);
        QCOMPARE(fixture.storedFifths(31), (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(fixture.content.marks.size(), 1u);
        QCOMPARE(fixture.content.marks.front(), std::optional<qint64>(31));
        fixture.tickAt(57s, 60s);
        fixture.tickAt(59s, 60s);
        QCOMPARE(fixture.content.marks.size(), 1u);

        // The mark arrives; the refetch brings the file back done, and no tick marks it again.
        fixture.content.releaseMarks();
        SessionFile done = videoFile(31);
        done.doneStatus = 1;
        fixture.content.select(done);
        fixture.tickAt(60s, 60s);
        QCOMPARE(fixture.content.marks.size(), 1u);
    }

    // A mark that came back without the file turning done is sent again by a later tick.
    void aFinishedMarkCanBeSentAgain() {
        PlayerFixture fixture;
        fixture.storeFifths(31, {1, 2, 3, 4, 5});
        fixture.reopenDatabase();
        fixture.make(videoFile(31));
        fixture.player->finishLoading();
        fixture.tickAt(10s, 60s);
        fixture.tickAt(20s, 60s);
        QCOMPARE(fixture.content.marks.size(), 2u);
    }

    void doneFileRecordsNothingAndSendsNoMark() {
        PlayerFixture fixture;
        fixture.storeFifths(31, {1, 2, 3, 4});
        fixture.reopenDatabase();
        SessionFile done = videoFile(31);
        done.doneStatus = 1;
        fixture.make(done);
        fixture.player->finishLoading();
        fixture.tickAt(59s, 60s);
        QCOMPARE(fixture.storedFifths(31), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(fixture.content.marks.size(), 0u);
    }

    // Fifths are kept per learner: one learner's viewing never marks another's file read, and without
    // a known learner none are kept.
    void fifthsPerLearner() {
        PlayerFixture fixture;
        fixture.storeFifths(31, {1, 2, 3, 4, 5}, QStringLiteral("someone-else"));
        fixture.reopenDatabase();
        fixture.make(videoFile(31));
        fixture.player->finishLoading();
        fixture.tickAt(10s, 60s);
        QCOMPARE(fixture.content.marks.size(), 0u);
        QCOMPARE(fixture.storedFifths(31), QList<int>{1});
        QCOMPARE(fixture.storedFifths(31, QStringLiteral("someone-else")), (QList<int>{1, 2, 3, 4, 5}));

        fixture.reopenDatabase();
        VideoPlayerCubit& anonymous = fixture.make(videoFile(32), learnerRecord(), std::nullopt);
        fixture.player->finishLoading();
        fixture.tickAt(10s, 60s);
        QVERIFY(!anonymous.box());
        QCOMPARE(fixture.storedFifths(32), QList<int>{});
    }

    void lockedStoreNeverHoldsTheTicks_data() {
        QTest::addColumn<bool>("beforeTheHolder");
        QTest::newRow("locked before the holder is made") << true;
        QTest::newRow("locked while the video plays") << false;
    }

    // Another program holds the file locked while the video plays for 10 s of the clock, 25 position
    // reports a second: neither making the holder nor any tick waits longer than a frame (measured),
    // nothing is stored meanwhile, and once the lock has gone the next tick stores every fifth played.
    void lockedStoreNeverHoldsTheTicks() {
        QFETCH(bool, beforeTheHolder);
        constexpr auto frame = std::chrono::microseconds(16'667);
        PlayerFixture fixture;
        fixture.storeFifths(31, {});
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(fixture.databasePath().toUtf8().constData(), &other), SQLITE_OK);
        const auto exec = [other](const char* sql) {
            return sqlite3_exec(other, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        };
        // Before the holder, an exclusive lock keeps every other connection out, readers too; while the
        // holder reads the file, a write of the other program's holds back its writes.
        const auto lock = [&] {
            const bool exclusive = !beforeTheHolder || exec("PRAGMA locking_mode = EXCLUSIVE");
            return exclusive && exec(beforeTheHolder ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE") &&
                   exec("INSERT INTO watched_fifths VALUES ('someone-else:1', 1)");
        };
        if (beforeTheHolder) {
            QVERIFY(lock());
        }
        VideoPlayerCubit* made = nullptr;
        const Waited making =
            timed([&] { made = &fixture.make(videoFile(31), learnerRecord(), kLearner, false); });
        QVERIFY2(making.within(frame), qPrintable(making.text()));
        VideoPlayerCubit& cubit = *made;
        if (!beforeTheHolder) {
            fixture.settle();
            QVERIFY(cubit.box()->isOpen());
            QVERIFY(lock());
        }
        FakeMediaPlayer& player = *fixture.player;
        player.finishLoading();
        player.reportDuration(20s);

        // Reports the positions from `from` to `to`, one each 40 ms of the clock; how many passed the
        // thinning (each moves the watermark), and the first of them that waited longer than a frame.
        const auto play = [&](std::chrono::milliseconds from, std::chrono::milliseconds to) {
            std::optional<Waited> late;
            int ticks = 0;
            for (auto at = from; at <= to; at += 40ms) {
                const auto before = cubit.state();
                const Waited report = timed([&] { player.reportPosition(at); });
                if (!(cubit.state() == before)) {
                    ++ticks;
                    if (!late && !report.within(frame)) {
                        late = report;
                    }
                }
                fixture.clock.advance(40ms);
            }
            return std::pair(ticks, late);
        };
        // Ticks at 0 s, 5 s and 10 s of the clock.
        const auto [ticks, late] = play(40ms, 10'040ms);
        QCOMPARE(ticks, 3);
        QVERIFY2(!late, qPrintable(late ? late->text() : QString()));
        // The worker gives up on what it was trying; nothing reached the file.
        fixture.settle();
        QVERIFY(cubit.box()->values().isEmpty());
        QVERIFY(exec("COMMIT"));
        sqlite3_close(other);

        // 0 s, 5 s and 10 s of a 20 s video were the first three fifths; the tick at 15 s, the fourth.
        const auto [later, lateLater] = play(10'080ms, 15'040ms);
        QCOMPARE(later, 1);
        QVERIFY2(!lateLater, qPrintable(lateLater ? lateLater->text() : QString()));
        QCOMPARE(fixture.storedFifths(31), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(cubit.box()->values().size(), 4);
        QCOMPARE(fixture.content.marks.size(), 0u);
    }

    // A later holder of the same file gets the same open box.
    void laterHolderSharesTheBox() {
        PlayerFixture fixture;
        VideoPlayerCubit& first = fixture.make(videoFile(31));
        const auto box = first.box();
        QVERIFY(box);
        fixture.player->finishLoading();
        fixture.tickAt(30s, 60s);
        VideoPlayerCubit& second = fixture.make(videoFile(31));
        QCOMPARE(second.box(), box);
        QCOMPARE(second.box()->values(), QList<int>{3});
    }

    // Closing disposes the player first; afterwards nothing reaches the state.
    void closeDisposesThePlayerFirst() {
        PlayerFixture fixture;
        VideoPlayerCubit& cubit = fixture.make(videoFile(31));
        FakeMediaPlayer& player = *fixture.player;
        QSignalSpy states(&cubit, &VideoPlayerCubit::stateChanged);
        cubit.close();
        QVERIFY(player.disposed);
        QCOMPARE(player.calls.last(), QStringLiteral("dispose"));
        player.finishLoading();
        fixture.tickAt(30s, 60s);
        cubit.selectVideo(kSmall);
        QCOMPARE(states.count(), 0);
        QCOMPARE(player.calls.filter(QStringLiteral("seek")).size(), 0);
        QCOMPARE(fixture.storedFifths(31), QList<int>{});
    }

    // Play at the end of the video starts it again from the beginning; otherwise it toggles.
    void playAtTheEndStartsAgain() {
        PlayerFixture fixture;
        VideoPlayerCubit& cubit = fixture.make(videoFile(31));
        FakeMediaPlayer& player = *fixture.player;
        player.finishLoading();
        player.calls.clear();
        cubit.videoController()->playOrPause();
        QCOMPARE(player.calls, QStringList{"pause"});
        player.reportPosition(60s);
        player.reportCompleted(true);
        player.calls.clear();
        cubit.videoController()->playOrPause();
        QCOMPARE(player.calls, (QStringList{"seek 0", "play"}));
    }

    void waterMarkGeometry_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("positionX");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<bool>("shown");
        QTest::newRow("0.2 wide at 0.5 of 800")
            << 0.2 << 0.5 << "09121234567" << QRectF(320, 202.5, 160, 45) << true;
        QTest::newRow("at the start") << 0.12 << 0.0 << "09121234567" << QRectF(0, 202.5, 96, 45) << true;
        QTest::newRow("no size") << 0.0 << 0.5 << "09121234567" << QRectF(400, 202.5, 0, 45) << false;
        QTest::newRow("no text") << 0.2 << 0.5 << "" << QRectF(320, 202.5, 160, 45) << false;
    }

    // The box in an 800 × 450 video: width × its fraction, left edge at the free width × its fraction.
    void waterMarkGeometry() {
        QFETCH(double, width);
        QFETCH(double, positionX);
        QFETCH(QString, text);
        QFETCH(QRectF, box);
        QFETCH(bool, shown);
        orvanta::cubits::video_player::VideoPlayerState state;
        state = state.copyWithWaterMark({0.05, width, 0.1, positionX, 0.5, text, 0x66FF0000});
        QCOMPARE(state.waterMarkBox(800, 450), box);
        QCOMPARE(state.waterMarkShown(800, 450), shown);
        // Before the first move nothing of it shows.
        QVERIFY(!orvanta::cubits::video_player::VideoPlayerState().waterMarkShown(800, 450));
    }

    void stateTextForm() {
        PlayerFixture fixture;
        VideoPlayerCubit& cubit = fixture.make(videoFile(31, std::nullopt));
        const QString text = cubit.state().toString();
        QVERIFY2(text.startsWith(QStringLiteral("VideoPlayerState(sessionFile: {\"id\":31")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(", onlineVideo: null, videoController: VideoController, "
                                              "selectedVideoUrl: null, isShowVideoQualityPanel: false, "
                                              "isFailure: true, rotateRadius: null")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("waterMarkText: null, waterMarkTextColor: null)")),
                 qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestVideoPlayerCubit)
#include "tst_video_player_cubit.moc"
