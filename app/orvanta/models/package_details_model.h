#pragma once

#include "orvanta/models/answer_envelope.h"
#include "orvanta/models/course_model.h"
#include "orvanta/models/json_text.h"

#include "zentrel_network/wire/json.h"

#include <QString>

#include <optional>
#include <vector>

// The answer of UserPackageCoursesV2: the courses of one package, in the answer's order.

namespace orvanta::models {

namespace package_details_model {

// The same keys as the dashboard's counters, in a class of its own.
struct Courses : JsonText<Courses> {
    std::optional<qint64> numberOfRegisteredCourses;
    std::optional<qint64> numberOfAllCourses;
    std::optional<qint64> numberOfInprogressCourses;
    std::optional<qint64> numberOfCompletedCourses;
    std::optional<qint64> numberOfComments;
    std::optional<qint64> numberOfCertificates;
    std::optional<qint64> numerOfRejections;
    std::vector<course_model::Course> courses;

    static Courses fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

struct Data : JsonText<Data> {
    std::optional<Courses> courses;
    std::optional<QString> packageName;

    static Data fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

} // namespace package_details_model

struct PackageDetailsModel : AnswerEnvelope<PackageDetailsModel, package_details_model::Data> {};

} // namespace orvanta::models
