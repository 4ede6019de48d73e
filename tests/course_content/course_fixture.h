#pragma once

// Course content answers for the tests, and the state holder wired to the real client against the fake
// gateway, with a clock of its own and a profile the test sets.

#include "fake_clock.h"
#include "fake_gateway.h"

#include "orvanta/cubits/course_content/course_content_cubit.h"
#include "zentrel_network/wire/json.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

namespace zentrel_network {
class ApiBaseHelper;
}

namespace course_content_test {

using orvanta::cubits::course_content::CourseContentCubit;
using orvanta::cubits::course_content::CourseContentState;
using orvanta::cubits::course_content::ProfileSummary;
using orvanta::cubits::course_content::Status;
using zentrel_network::wire::Json;

inline const QByteArray kSessionDetails = "/orvanta/api/Main/SessionDetails";
inline const QByteArray kInProgress = "/orvanta/api/Home/CourseSessionFileInProgress";
inline const QByteArray kRead = "/orvanta/api/Home/CourseSessionFileRead";
inline const QByteArray kSentinel = "/sentinel";

// A session file; each optional value that is absent is sent as null.
struct FileSpec {
    std::optional<qint64> id = {};
    std::optional<qint64> fileType = {};
    std::optional<qint64> doneStatus = {};
    std::optional<qint64> practiceStatus = {};
    QString title = QStringLiteral("فایل");
    std::optional<qint64> displayType = 1;
    std::optional<QString> fileUrl = {};
    std::optional<QString> videoAddress = {}; // put in as onlineVideo.medium
    qint64 order = 1;
};

Json sessionFile(const FileSpec& spec);
Json session(qint64 id, qint64 order, const QString& title, Json files);
// A SessionDetails answer of course 501 with these sessions.
QByteArray courseAnswer(Json sessions, bool notPayedInstallment = false, bool hasApprovedBefore = false,
                        const QString& title = QStringLiteral("ریاضی پایه دهم"));
// One session (id 11) holding one file.
QByteArray oneFileAnswer(const FileSpec& spec);
// `count` sessions (ids 1..count) of `filesEach` files (ids session × 100 + 1 …), none started.
QByteArray manySessionsAnswer(int count, int filesEach);
// A long course as the gateway sends one: `count` sessions (ids 1..count, titled "جلسه n: …") of
// `filesEach` files, every key of every file filled in (addresses, dates with their zone, texts), the
// sessions and their files sent out of their order. 10,000 sessions of two files are some 22 MB.
QByteArray longCourseAnswer(int count, int filesEach);

// The real client against the fake gateway; the state holders take their own clock and the profile set
// here.
class Harness {
public:
    Harness();
    ~Harness();

    [[nodiscard]] CourseContentCubit::Collaborators collaborators();
    [[nodiscard]] std::unique_ptr<CourseContentCubit> make(const QString& courseId = QStringLiteral("501"));
    // A cubit whose first load has ended, loaded.
    [[nodiscard]] std::unique_ptr<CourseContentCubit> loaded(const QByteArray& answer);

    void serveCourse(const QByteArray& answer, int status = 200);
    // The targets the gateway has read since request `from`.
    [[nodiscard]] QList<QByteArray> targetsSince(int from) const;
    [[nodiscard]] int count(const QByteArray& target) const;
    // Sends a request behind everything the state holders have sent and waits until the gateway has read
    // it, so all that was sent before it has arrived.
    bool settle();

    testing_support::FakeGateway gateway;
    // The state holders' clock.
    testing_support::FakeClock clock;
    // The client's time limits, apart from the holders' waits so the tests can count those; never moved.
    testing_support::FakeClock clientClock;
    std::shared_ptr<zentrel_network::ApiBaseHelper> api;
    ProfileSummary profile;
    int profileCalls = 0;
    QStringList toasts;
};

} // namespace course_content_test
