#pragma once

#include "orvanta/models/answer_envelope.h"
#include "orvanta/models/course_counters_io.h"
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
struct Courses : CourseCounters<Courses> {};

struct Data : JsonText<Data> {
    std::optional<Courses> courses;
    std::optional<QString> packageName;

    static Data fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

} // namespace package_details_model

struct PackageDetailsModel : AnswerEnvelope<PackageDetailsModel, package_details_model::Data> {};

} // namespace orvanta::models
