#include "orvanta/models/package_details_model.h"

#include "orvanta/models/course_counters_io.h"
#include "orvanta/models/model_io.h"

namespace orvanta::models {

using zentrel_network::wire::Json;

namespace package_details_model {

Courses Courses::fromMap(const Json& map) {
    return model_io::readCourseCounters<Courses>(map);
}

Json Courses::toMap() const {
    return model_io::writeCourseCounters(*this);
}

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
