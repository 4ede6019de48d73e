#pragma once

#include "orvanta/models/answer_envelope.h"
#include "orvanta/models/course_model.h"
#include "orvanta/models/json_text.h"

#include "zentrel_network/wire/json.h"

#include <vector>

// The answer of UserCourses/1. Its "message" is taken unchanged whatever its JSON type.

namespace orvanta::models {

namespace completed_courses_model {

struct Data : JsonText<Data> {
    std::vector<course_model::Course> output; // the answer's order

    static Data fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

} // namespace completed_courses_model

struct CompletedCoursesModel : AnswerEnvelope<CompletedCoursesModel, completed_courses_model::Data, qint64,
                                              zentrel_network::wire::Json> {};

} // namespace orvanta::models
