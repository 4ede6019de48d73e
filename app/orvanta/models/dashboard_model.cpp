#include "orvanta/models/dashboard_model.h"

#include "orvanta/models/course_counters_io.h"
#include "orvanta/models/model_io.h"

using wire::Json;

Package Package::fromMap(const Json& map) {
    wire::requireObject(map);
    Package m;
    m.id = wire::optInt(map, "id");
    m.userId = wire::optText(map, "userId");
    m.image = wire::optText(map, "image");
    m.title = wire::optText(map, "title");
    m.teacherNames = wire::optText(map, "teacherNames");
    m.updateDate = wire::optDate(map, "updateDate");
    m.startDate = wire::optDate(map, "startDate");
    m.facultyName = wire::optText(map, "facultyName");
    m.facultyIcon = wire::optText(map, "facultyIcon");
    m.description = wire::optText(map, "description");
    return m;
}

Json Package::toMap() const {
    Json map = Json::object();
    map["id"] = wire::write(id);
    map["userId"] = wire::write(userId);
    map["image"] = wire::write(image);
    map["title"] = wire::write(title);
    map["teacherNames"] = wire::write(teacherNames);
    map["updateDate"] = wire::write(updateDate);
    map["startDate"] = wire::write(startDate);
    map["facultyName"] = wire::write(facultyName);
    map["facultyIcon"] = wire::write(facultyIcon);
    map["description"] = wire::write(description);
    return map;
}

namespace dashboard_model {

Courses Courses::fromMap(const Json& map) {
    return model_io::readCourseCounters<Courses>(map);
}

Json Courses::toMap() const {
    return model_io::writeCourseCounters(*this);
}

Data Data::fromMap(const Json& map) {
    wire::requireObject(map);
    Data m;
    m.courses = wire::optObject(map, "courses", &Courses::fromMap);
    m.packages = wire::objectList(map, "packages", &Package::fromMap);
    return m;
}

Json Data::toMap() const {
    Json map = Json::object();
    map["courses"] = model_io::writeObject(courses);
    map["packages"] = model_io::writeList(packages);
    return map;
}

} // namespace dashboard_model
