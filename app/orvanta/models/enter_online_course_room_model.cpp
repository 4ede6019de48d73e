#include "orvanta/models/enter_online_course_room_model.h"

using wire::Json;

namespace enter_online_course_room_model {

Data Data::fromMap(const Json& map) {
    wire::requireObject(map);
    Data m;
    m.loginUrl = wire::optText(map, "loginUrl");
    return m;
}

Json Data::toMap() const {
    Json map = Json::object();
    map["loginUrl"] = wire::write(loginUrl);
    return map;
}

} // namespace enter_online_course_room_model
