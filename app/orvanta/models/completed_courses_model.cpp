/*
 * Reads and writes the "data" object of the completed courses answer: each element of its "output"
 * array becomes a Course through Course::fromMap, in order, and model_io::writeList writes the
 * list back out.
 */
#include "orvanta/models/completed_courses_model.h"

#include "orvanta/models/model_io.h"

namespace orvanta::models {

using zentrel_network::wire::Json;

namespace completed_courses_model {

Data Data::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    Data m;
    m.output = zentrel_network::wire::objectList(map, "output", &course_model::Course::fromMap);
    return m;
}

Json Data::toMap() const {
    Json map = Json::object();
    map["output"] = model_io::writeList(output);
    return map;
}

} // namespace completed_courses_model

} // namespace orvanta::models
