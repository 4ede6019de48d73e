/*
 * Reads and writes the package details data: the counters and courses record, read by
 * Courses::fromMap from CourseCounters, and the package name text. The courses list keeps the
 * answer's order, and nothing here sorts it.
 */
#include "orvanta/models/package_details_model.h"

#include "orvanta/models/model_io.h"

namespace orvanta::models {

using zentrel_network::wire::Json;

namespace package_details_model {

Data Data::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    Data m;
    m.courses = zentrel_network::wire::optObject(map, "courses", &Courses::fromMap);
    m.packageName = zentrel_network::wire::optText(map, "packageName");
    return m;
}

Json Data::toMap() const {
    Json map = Json::object();
    map["courses"] = model_io::writeObject(courses);
    map["packageName"] = zentrel_network::wire::write(packageName);
    return map;
}

} // namespace package_details_model

} // namespace orvanta::models
