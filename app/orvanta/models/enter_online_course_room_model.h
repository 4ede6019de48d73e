#pragma once

#include "orvanta/models/answer_envelope.h"
#include "orvanta/models/json_text.h"

#include "zentrel_network/wire/json.h"

#include <QString>

#include <optional>

// The answer of Home/LoginUrl: the address through which the learner enters an online class.

namespace orvanta::models {

namespace enter_online_course_room_model {

struct Data : JsonText<Data> {
    std::optional<QString> loginUrl;

    static Data fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

} // namespace enter_online_course_room_model

struct EnterOnlineCourseRoomModel
    : AnswerEnvelope<EnterOnlineCourseRoomModel, enter_online_course_room_model::Data> {};

} // namespace orvanta::models
