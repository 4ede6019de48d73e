/*
 * Reads and writes the dashboard answer's data: a Package record for each package card, and a Data
 * record holding the course counters and the packages. Data::fromMap hands "courses" to the
 * Courses record built on CourseCounters, and each element of "packages" to Package::fromMap.
 */
#include "orvanta/models/dashboard_model.h"

#include "orvanta/models/model_io.h"

namespace orvanta::models {

using zentrel_network::wire::Json;

Package Package::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    Package m;
    m.id = zentrel_network::wire::optInt(map, "id");
    // userId is read as text, not as an integer like id.
    m.userId = zentrel_network::wire::optText(map, "userId");
    m.image = zentrel_network::wire::optText(map, "image");
    m.title = zentrel_network::wire::optText(map, "title");
    m.teacherNames = zentrel_network::wire::optText(map, "teacherNames");
    m.updateDate = zentrel_network::wire::optDate(map, "updateDate");
    m.startDate = zentrel_network::wire::optDate(map, "startDate");
    m.facultyName = zentrel_network::wire::optText(map, "facultyName");
    m.facultyIcon = zentrel_network::wire::optText(map, "facultyIcon");
    m.description = zentrel_network::wire::optText(map, "description");
    return m;
}

Json Package::toMap() const {
    Json map = Json::object();
    map["id"] = zentrel_network::wire::write(id);
    map["userId"] = zentrel_network::wire::write(userId);
    map["image"] = zentrel_network::wire::write(image);
    map["title"] = zentrel_network::wire::write(title);
    map["teacherNames"] = zentrel_network::wire::write(teacherNames);
    map["updateDate"] = zentrel_network::wire::write(updateDate);
    map["startDate"] = zentrel_network::wire::write(startDate);
    map["facultyName"] = zentrel_network::wire::write(facultyName);
    map["facultyIcon"] = zentrel_network::wire::write(facultyIcon);
    map["description"] = zentrel_network::wire::write(description);
    return map;
}

namespace dashboard_model {

Data Data::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    Data m;
    m.courses = zentrel_network::wire::optObject(map, "courses", &Courses::fromMap);
    // Packages keep the answer's order; they have no order field and are not sorted.
    m.packages = zentrel_network::wire::objectList(map, "packages", &Package::fromMap);
    return m;
}

Json Data::toMap() const {
    Json map = Json::object();
    // The counters are written through writeObject, which calls the toMap that Courses takes from
    // CourseCounters.
    map["courses"] = model_io::writeObject(courses);
    map["packages"] = model_io::writeList(packages);
    return map;
}

} // namespace dashboard_model

} // namespace orvanta::models
