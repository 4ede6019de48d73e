/*
 * Declares the records of the SessionDetails answer and the codes carried by their integer fields.
 * Output holds an optional Course and a list of sessions, each Session holds its SessionFile
 * items, and each item may hold a FileClass and an OnlineVideo. Every record gets toJson from
 * JsonText by supplying its own toMap, and every scalar field is a std::optional.
 */
#pragma once

#include "orvanta/models/answer_envelope.h"
#include "orvanta/models/json_text.h"

#include "zentrel_network/wire/json.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The answer of SessionDetails: a course with its teachers, online classes, sessions and the items of
// each session. Sessions and their items are sorted by "order" while reading.

namespace orvanta::models {

// The codes a SessionFile carries.
namespace session_file_codes {
// "fileType"; an absent fileType is a video as well.
inline constexpr qint64 video = 0;
// fileType codes run from 0 to 6, and displayType and doneStatus reuse the same numbers. For
// example, link and comingSoon are both 3, and video and notStarted are both 0, so compare a code
// only with the field it belongs to.
inline constexpr qint64 pdf = 1;
inline constexpr qint64 downloadableFile = 2;
inline constexpr qint64 link = 3;
inline constexpr qint64 onlineClass = 4;
inline constexpr qint64 homework = 5;
inline constexpr qint64 exam = 6;
// "displayType"
inline constexpr qint64 comingSoon = 3;
// "doneStatus"
inline constexpr qint64 notStarted = 0;
inline constexpr qint64 done = 1;
inline constexpr qint64 inProgress = 2;
} // namespace session_file_codes

struct Teacher : JsonText<Teacher> {
    std::optional<qint64> id;
    std::optional<QString> fullName;
    std::optional<QString> image;

    static Teacher fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

struct OnlineCourse : JsonText<OnlineCourse> {
    std::optional<qint64> id;
    std::optional<qint64> sessionId;
    std::optional<QString> title;
    std::optional<QString> sessionTitle;
    std::optional<QDateTime> date;
    std::optional<qint64> hour;

    static OnlineCourse fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

struct FileClass : JsonText<FileClass> {
    std::optional<QString> url;
    std::optional<QString> name;
    std::optional<QString> type;

    static FileClass fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

// Stream addresses from the highest to the lowest quality.
struct OnlineVideo : JsonText<OnlineVideo> {
    std::optional<QString> large;
    std::optional<QString> medium;
    std::optional<QString> small;
    std::optional<QString> miniSmall;
    std::optional<QString> veryMiniSmall;

    static OnlineVideo fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

// One item of a session (video, document, link, online class, homework, ...).
struct SessionFile : JsonText<SessionFile> {
    std::optional<qint64> id;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<FileClass> file;
    // Kept as raw JSON values with no record type, so their contents are not checked when the
    // answer is read.
    std::vector<zentrel_network::wire::Json> pdfImages;
    std::optional<OnlineVideo> onlineVideo;
    std::optional<qint64> fileType; // session_file_codes; absent is a video
    std::optional<qint64> displayType;
    std::optional<QDateTime> date;
    std::optional<QDateTime> expireDate;
    // An integer here and in OnlineCourse, while course_model::Course keeps its hour as text.
    std::optional<qint64> hour;
    std::optional<QString> note;
    std::optional<QString> onlineVideoVeryMiniSmall;
    std::optional<QString> onlineVideoLarge;
    std::optional<QString> linkDescription;
    std::optional<bool> isSkyRoomEnable;
    std::optional<bool> isRead;
    std::optional<qint64> doneStatus;
    std::optional<bool> isPracticeEnded;
    std::optional<qint64> practiceScore;
    // Required on every item of a session that has two or more items, because Session::fromMap
    // throws DecodeError otherwise.
    std::optional<qint64> order;
    std::optional<qint64> courseSessionId;
    std::optional<QDateTime> practiceDate;
    std::optional<qint64> practiceStatus;
    std::optional<QString> practiceTeacherDescription;
    std::optional<qint64> practiceDelivery;

    static SessionFile fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

struct Session : JsonText<Session> {
    std::optional<qint64> id;
    std::optional<qint64> displayType;
    std::optional<QString> title;
    std::optional<QString> description;
    // Required on every session when the answer has two or more of them, because Output::fromMap
    // sorts by it and throws DecodeError if one is missing.
    std::optional<qint64> order;
    std::vector<SessionFile> sessionFiles; // ascending "order"

    static Session fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

namespace course_content_model {

// Not the course_model::Course card; the namespace keeps the two apart, and this one holds
// teachers and online classes.
struct Course : JsonText<Course> {
    std::optional<qint64> id;
    std::optional<QString> title;
    std::optional<QString> packageTitle;
    std::optional<QString> image;
    std::vector<Teacher> teachers;
    std::vector<OnlineCourse> onlineCourses;
    std::optional<bool> hasApprovedBefore;

    static Course fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

struct Output : JsonText<Output> {
    std::optional<bool> notPayedInstallment;
    std::optional<Course> course;
    std::vector<Session> sessions; // ascending "order"

    static Output fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

// Data puts Output under OutputData, and CourseContentModel puts Data into AnswerEnvelope; neither
// class adds members of its own.
struct Data : OutputData<Data, Output> {};

} // namespace course_content_model

struct CourseContentModel : AnswerEnvelope<CourseContentModel, course_content_model::Data> {};

} // namespace orvanta::models
