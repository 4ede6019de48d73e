/*
 * Builds SessionDetails answers as JSON for the course content tests, and wires the real HTTP
 * client to the fake gateway. sessionFile and session produce the nested objects; courseAnswer
 * wraps the sessions in course 501 and the response envelope, then encodes them. The other
 * builders are shapes made from these three. Harness owns the gateway, two fake clocks, the client
 * and a profile. It serves fixed answers for the read, in-progress and sentinel routes, and hands
 * cubits collaborators that count profile requests and collect toasts. Its destructor checks that
 * no wait on the holders' clock is left.
 */
#include "course_fixture.h"

#include "zentrel_network/api_base_helper.h"

#include <QtTest>

namespace course_content_test {

namespace {

// An absent optional becomes JSON null, as FileSpec promises for every unset value.
Json value(const std::optional<qint64>& v) {
    return v ? Json(*v) : Json(nullptr);
}

Json text(const QString& v) {
    // toStdString encodes as UTF-8, so Persian titles keep their characters in the encoded answer.
    return v.toStdString();
}

} // namespace

Json sessionFile(const FileSpec& spec) {
    // Keys the spec does not set are sent as null or empty, so each file keeps the full shape of a
    // gateway file. courseSessionId is fixed at 11, matching the session that oneFileAnswer
    // builds. isRead is derived: it is true only when doneStatus is exactly 1, and false when
    // doneStatus is null or any other value.
    return Json{{"id", value(spec.id)},
                {"title", text(spec.title)},
                {"description", nullptr},
                {"file", spec.fileUrl
                             ? Json{{"url", text(*spec.fileUrl)}, {"name", "f.pdf"}, {"type", nullptr}}
                             : Json(nullptr)},
                {"pdfImages", Json::array()},
                {"onlineVideo",
                 {{"large", nullptr},
                  {"medium", spec.videoAddress ? text(*spec.videoAddress) : Json(nullptr)},
                  {"small", nullptr},
                  {"miniSmall", nullptr},
                  {"veryMiniSmall", nullptr}}},
                {"fileType", value(spec.fileType)},
                {"displayType", value(spec.displayType)},
                {"date", nullptr},
                {"expireDate", nullptr},
                {"hour", nullptr},
                {"note", nullptr},
                {"onlineVideoVeryMiniSmall", nullptr},
                {"onlineVideoLarge", nullptr},
                {"linkDescription", nullptr},
                {"isSkyRoomEnable", false},
                {"isRead", spec.doneStatus == 1},
                {"doneStatus", value(spec.doneStatus)},
                {"isPracticeEnded", nullptr},
                {"practiceScore", nullptr},
                {"order", spec.order},
                {"courseSessionId", 11},
                {"practiceDate", nullptr},
                {"practiceStatus", value(spec.practiceStatus)},
                {"practiceTeacherDescription", nullptr},
                {"practiceDelivery", nullptr}};
}

// Every session has displayType 1, whatever its files have.
Json session(qint64 id, qint64 order, const QString& title, Json files) {
    return Json{{"id", id},
                {"displayType", 1},
                {"title", text(title)},
                {"description", nullptr},
                {"order", order},
                {"sessionFiles", std::move(files)}};
}

QByteArray courseAnswer(Json sessions, bool notPayedInstallment, bool hasApprovedBefore,
                        const QString& title) {
    // Course fields other than id, title and hasApprovedBefore are null or empty.
    const Json course{{"id", 501},
                      {"title", text(title)},
                      {"packageTitle", nullptr},
                      {"image", nullptr},
                      {"teachers", Json::array()},
                      {"onlineCourses", Json::array()},
                      {"hasApprovedBefore", hasApprovedBefore}};
    // The sessions sit under data.output next to notPayedInstallment. The envelope always reports
    // HTTP 200 and status code 0, whatever status serveCourse tells the gateway to send.
    const Json answer{{"data",
                       {{"output",
                         {{"notPayedInstallment", notPayedInstallment},
                          {"course", course},
                          {"sessions", std::move(sessions)}}}}},
                      {"httpStatusCode", 200},
                      {"zntStatusCode", 0},
                      {"requestId", nullptr},
                      {"message", nullptr}};
    return zentrel_network::wire::encode(answer);
}

QByteArray oneFileAnswer(const FileSpec& spec) {
    // Session 11, at order 1, holds the single file.
    return courseAnswer(
        Json::array({session(11, 1, QStringLiteral("جلسه اول"), Json::array({sessionFile(spec)}))}));
}

QByteArray manySessionsAnswer(int count, int filesEach) {
    Json sessions = Json::array();
    for (int s = 1; s <= count; ++s) {
        Json files = Json::array();
        for (int f = 1; f <= filesEach; ++f) {
            FileSpec spec;
            // Ids are s·100+f, so session 3, file 2 is 302. Ids stay unique only while filesEach
            // is at most 100.
            spec.id = s * 100 + f;
            // fileType cycles through 0 to 6 with the file's position: files 1 and 8 are type 0,
            // and file 7 is type 6.
            spec.fileType = (f - 1) % 7;
            // Every file is sent as not started and not read.
            spec.doneStatus = 0;
            spec.order = f;
            spec.title = QStringLiteral("فایل %1 از جلسه %2").arg(f).arg(s);
            files.push_back(sessionFile(spec));
        }
        sessions.push_back(session(s, s, QStringLiteral("جلسه %1").arg(s), std::move(files)));
    }
    return courseAnswer(std::move(sessions));
}

QByteArray longCourseAnswer(int count, int filesEach) {
    Json sessions = Json::array();
    for (int s = 1; s <= count; ++s) {
        Json files = Json::array();
        // Files are pushed from the last to the first, so each session lists them in descending
        // order while their order field still gives f.
        for (int f = filesEach; f >= 1; --f) {
            // The id is computed in 64 bits, so large counts do not overflow.
            const qint64 id = qint64(s) * 100 + f;
            const std::string base = "https://media.lumora.invalid/course/501/" + std::to_string(id);
            // The type and the other varied fields all follow s+f. For example, s=2 and f=3 give
            // type 5, which is a practice file with a practice date and isPracticeEnded set. The
            // odd sum gives a description and no note, doneStatus is 5 % 3 = 2, and the day is 10
            // + 5 = 15. isSkyRoomEnable is true only for type 4.
            const int type = (s + f) % 7;
            const std::string day = std::to_string(10 + (s + f) % 18);
            files.push_back(Json{
                {"id", id},
                {"title", text(QStringLiteral("بخش %1 از جلسه %2: مرور مفاهیم و حل تمرین").arg(f).arg(s))},
                {"description",
                 (s + f) % 2 ? text(QStringLiteral("<p>مرور <b>مثال‌های حل‌شده</b></p>"))
                             : Json(nullptr)},
                {"file",
                 {{"url", base + "/file.pdf"},
                  {"name", text(QStringLiteral("جزوه.pdf"))},
                  {"type", "application/pdf"}}},
                {"pdfImages", Json::array({base + "/p1.png"})},
                {"onlineVideo",
                 {{"large", base + "/1080.mp4"},
                  {"medium", base + "/720.mp4"},
                  {"small", base + "/480.mp4"},
                  {"miniSmall", base + "/360.mp4"},
                  {"veryMiniSmall", base + "/240.mp4"}}},
                {"fileType", type},
                {"displayType", 1},
                {"date", "2024-05-" + day + "T20:30:00+03:30"},
                {"expireDate", "2025-05-" + day + "T00:00:00+03:30"},
                {"hour", 990},
                {"note", (s + f) % 2 ? Json(nullptr) : text(QStringLiteral("پیش از جلسه ویدیو را ببینید"))},
                {"onlineVideoVeryMiniSmall", base + "/240.mp4"},
                {"onlineVideoLarge", base + "/1080.mp4"},
                {"linkDescription", nullptr},
                {"isSkyRoomEnable", type == 4},
                {"isRead", false},
                {"doneStatus", (s + f) % 3},
                {"isPracticeEnded", type == 5},
                {"practiceScore", nullptr},
                {"order", f},
                {"courseSessionId", s},
                {"practiceDate", type == 5 ? Json("2024-06-01T23:59:00+03:30") : Json(nullptr)},
                {"practiceStatus", nullptr},
                {"practiceTeacherDescription", nullptr},
                {"practiceDelivery", nullptr}});
        }
        sessions.push_back(
            session(s, s,
                    QStringLiteral("جلسه %1: مرور مفاهیم و حل تمرین‌های فصل %2")
                        .arg(s)
                        .arg(1 + s % 12),
                    std::move(files)));
    }
    // Sent out of order: every pair of neighbours swapped.
    for (std::size_t i = 1; i < sessions.size(); i += 2) {
        // Swaps indices 0 and 1, then 2 and 3, and so on. With five sessions the order sent is 2,
        // 1, 4, 3, 5; an odd last session stays in place.
        std::swap(sessions[i - 1], sessions[i]);
    }
    return courseAnswer(std::move(sessions));
}

Harness::Harness() {
    zentrel_network::ApiBaseHelper::TokenSource tokens{
        [] { return true; }, [] { return std::optional<QString>(QStringLiteral("token")); }, [] {}, {}};
    // The client gets clientClock rather than clock, so clock.pending() counts only the state
    // holders' waits and the client's own time limits never fall due.
    api = std::make_shared<zentrel_network::ApiBaseHelper>(
        gateway.baseUrl(), [] {}, [](const zentrel_network::CustomBehaviorModel&) {},
        QStringLiteral("5b1f0c9e-3a47-4c2e-9d0b-7e61a2f4c8d3"), tokens, nullptr, clientClock);
    // These three routes are answered in every case; SessionDetails is left for each case to serve
    // through serveCourse.
    gateway.on("GET", kSentinel, testing_support::FakeResponse::json(200, "{}"));
    gateway.on("POST", kInProgress, testing_support::FakeResponse::json(200, R"({"data":true})"));
    gateway.on("POST", kRead, testing_support::FakeResponse::json(200, R"({"data":true})"));
    // The profile starts out loaded; the profile collaborator hands out copies of it.
    profile.isLoaded = true;
    profile.fullName = QStringLiteral("سارا محمدی");
    profile.mobileNumber = QStringLiteral("09120000567");
    profile.nationalCode = QStringLiteral("0012345679");
}

Harness::~Harness() {
    // A wait still pending when its clock goes can never end: the coroutine behind it would be lost.
    if (!QTest::currentTestFailed()) {
        // The leftover waits are checked only when the case has passed, so a failure is not
        // followed by a second report about the waits it left behind.
        QCOMPARE(clock.pending(), 0);
    }
}

CourseContentCubit::Collaborators Harness::collaborators() {
    // The holders' services get the harness clock and a repository over the shared client.
    return {
        orvanta::cubits::CubitServices(clock, orvanta::cubits::bloc_repository::BlocRepository(api), nullptr),
        [this]() -> QCoro::Task<ProfileSummary> {
            // Counted so a case can assert how many times the cubit fetched the profile.
            ++profileCalls;
            // A copy: the task's result is moved out of what co_return names.
            co_return ProfileSummary(profile);
        },
        [this](const QString& message) {
            // Toast texts are collected in the order they are shown, for the case to compare.
            toasts << message;
        }};
}

std::unique_ptr<CourseContentCubit> Harness::make(const QString& courseId) {
    // The collaborators capture this harness, so the harness must outlive every cubit it makes.
    return std::make_unique<CourseContentCubit>(courseId, collaborators());
}

std::unique_ptr<CourseContentCubit> Harness::loaded(const QByteArray& answer) {
    // The answer is registered before the cubit is made, because loaded starts waiting for the
    // load to leave loading right after construction.
    serveCourse(answer);
    auto cubit = make();
    // Any status other than loading ends the wait, so an error answer also returns a cubit. A
    // timeout only warns, and the cubit is returned still loading.
    if (!QTest::qWaitFor([&] { return cubit->state().status != Status::loading; })) {
        qWarning("the course did not load");
    }
    return cubit;
}

void Harness::serveCourse(const QByteArray& answer, int status) {
    // status is the HTTP status the gateway sends; the envelope inside answer keeps its own codes.
    gateway.on("POST", kSessionDetails, testing_support::FakeResponse::json(status, answer));
}

QList<QByteArray> Harness::targetsSince(int from) const {
    QList<QByteArray> targets;
    // Reads from index `from` up to the current count; a `from` at or past the end gives an empty
    // list.
    for (int i = from; i < gateway.requestCount(); ++i) {
        targets << gateway.requests().at(i).target;
    }
    return targets;
}

int Harness::count(const QByteArray& target) const {
    int n = 0;
    for (const auto& request : gateway.requests()) {
        n += request.target == target ? 1 : 0;
    }
    return n;
}

bool Harness::settle() {
    // Sentinels are counted first, so a sentinel recorded by an earlier settle does not end this
    // wait.
    const int sentinels = count(kSentinel);
    // Fire and forget: the answer does not matter, only that the gateway has read the request.
    [](std::shared_ptr<zentrel_network::ApiBaseHelper> client) -> QCoro::Task<> {
        try {
            co_await client->get(QString::fromLatin1(kSentinel));
        } catch (...) {
        }
    }(api);
    // Returns false when the sentinel is not recorded within qWaitFor's default 5 seconds.
    return QTest::qWaitFor([&] { return count(kSentinel) > sentinels; });
}

} // namespace course_content_test
