#include "completed_courses_model.h"

#include "model_io.h"

using wire::Json;

namespace completed_courses_model {

Data Data::fromMap(const Json& map) {
    wire::requireObject(map);
    Data m;
    m.output = wire::objectList(map, "output", &course_model::Course::fromMap);
    return m;
}

Json Data::toMap() const {
    Json map = Json::object();
    map["output"] = model_io::writeList(output);
    return map;
}

} // namespace completed_courses_model
