/*
 * Declares the records of the dashboard answer: the Package card, the Data record that pairs the
 * counters with the packages, and DashboardModel, which wraps Data in AnswerEnvelope. Courses
 * takes all of its members, and its reading and writing, from CourseCounters.
 */
#pragma once

#include "orvanta/models/answer_envelope.h"
#include "orvanta/models/course_counters_io.h"
#include "orvanta/models/course_model.h"
#include "orvanta/models/json_text.h"

#include "zentrel_network/wire/json.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The answer of UserAllCourseAndPackage: the learner's course counters, bought courses and packages.

namespace orvanta::models {

// A package card.
struct Package : JsonText<Package> {
    std::optional<qint64> id;
    std::optional<QString> userId;
    std::optional<QString> image;
    std::optional<QString> title;
    std::optional<QString> teacherNames;
    std::optional<QDateTime> updateDate;
    std::optional<QDateTime> startDate;
    std::optional<QString> facultyName;
    std::optional<QString> facultyIcon;
    std::optional<QString> description;

    static Package fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

namespace dashboard_model {

// A type of its own, separate from package_details_model::Courses, although both have the same
// members.
struct Courses : CourseCounters<Courses> {};

struct Data : JsonText<Data> {
    std::optional<Courses> courses;
    std::vector<Package> packages; // the answer's order

    static Data fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

} // namespace dashboard_model

struct DashboardModel : AnswerEnvelope<DashboardModel, dashboard_model::Data> {};

} // namespace orvanta::models
