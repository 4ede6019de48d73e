#pragma once

#include "orvanta/models/json_text.h"

#include "zentrel_network/wire/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace orvanta::models {

namespace course_model {

// The course card shared by the dashboard, package details and completed-courses answers.
struct Course : JsonText<Course> {
    std::optional<qint64> id;
    std::optional<QString> title;
    std::optional<QString> packageTitle;
    std::optional<QString> teacherNames;
    std::optional<QString> image;
    zentrel_network::wire::Json nationalCode; // any value, taken unchanged
    zentrel_network::wire::Json code;         // any value, taken unchanged
    std::optional<bool> hasCode;
    std::optional<QString> hour;               // a text here, unlike the course content's integer hour
    zentrel_network::wire::Json completedHour; // any value, taken unchanged
    std::optional<qint64> courseType;
    std::optional<qint64> courseStatus;
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
    std::optional<qint64> allStatus;
    std::optional<QString> facultyName;
    std::optional<QString> facultyIcon;
    std::optional<qint64> seenPercent;
    std::optional<qint64> inOrder;
    std::optional<qint64> typeOfDisableCoursePeople; // 1: the learner's access is disabled
    std::optional<QDateTime> createDate;

    static Course fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

} // namespace course_model

} // namespace orvanta::models
