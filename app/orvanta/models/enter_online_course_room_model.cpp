/*
 * Reads and writes the data of the online class entry answer, a single optional loginUrl text that
 * EnterOnlineCourseRoomModel carries inside its AnswerEnvelope.
 */
#include "orvanta/models/enter_online_course_room_model.h"

namespace orvanta::models {

using zentrel_network::wire::Json;

namespace enter_online_course_room_model {

Data Data::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    Data m;
    m.loginUrl = zentrel_network::wire::optText(map, "loginUrl");
    return m;
}

Json Data::toMap() const {
    Json map = Json::object();
    map["loginUrl"] = zentrel_network::wire::write(loginUrl);
    return map;
}

} // namespace enter_online_course_room_model

} // namespace orvanta::models
