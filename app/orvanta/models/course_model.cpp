/*
 * Reads and writes the course card shared by the dashboard, package details and completed-courses
 * answers. Most keys go through the typed opt readers, but three are read with any and kept as
 * Json, so this code fixes no type for them.
 */
#include "orvanta/models/course_model.h"

namespace orvanta::models {

using zentrel_network::wire::Json;

namespace course_model {

// Each key is read on its own and no field depends on another, so hasCode is stored apart from
// code and nothing checks that the two agree.
Course Course::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    Course m;
    m.id = zentrel_network::wire::optInt(map, "id");
    m.title = zentrel_network::wire::optText(map, "title");
    m.packageTitle = zentrel_network::wire::optText(map, "packageTitle");
    m.teacherNames = zentrel_network::wire::optText(map, "teacherNames");
    m.image = zentrel_network::wire::optText(map, "image");
    m.nationalCode = zentrel_network::wire::any(map, "nationalCode");
    m.code = zentrel_network::wire::any(map, "code");
    m.hasCode = zentrel_network::wire::optBool(map, "hasCode");
    // hour goes through optText here, while the course content's OnlineCourse and SessionFile read
    // their hour with optInt.
    m.hour = zentrel_network::wire::optText(map, "hour");
    m.completedHour = zentrel_network::wire::any(map, "completedHour");
    m.courseType = zentrel_network::wire::optInt(map, "courseType");
    m.courseStatus = zentrel_network::wire::optInt(map, "courseStatus");
    m.startDate = zentrel_network::wire::optDate(map, "startDate");
    m.endDate = zentrel_network::wire::optDate(map, "endDate");
    m.allStatus = zentrel_network::wire::optInt(map, "allStatus");
    m.facultyName = zentrel_network::wire::optText(map, "facultyName");
    m.facultyIcon = zentrel_network::wire::optText(map, "facultyIcon");
    m.seenPercent = zentrel_network::wire::optInt(map, "seenPercent");
    m.inOrder = zentrel_network::wire::optInt(map, "inOrder");
    m.typeOfDisableCoursePeople = zentrel_network::wire::optInt(map, "typeOfDisableCoursePeople");
    m.createDate = zentrel_network::wire::optDate(map, "createDate");
    return m;
}

Json Course::toMap() const {
    Json map = Json::object();
    map["id"] = zentrel_network::wire::write(id);
    map["title"] = zentrel_network::wire::write(title);
    map["packageTitle"] = zentrel_network::wire::write(packageTitle);
    map["teacherNames"] = zentrel_network::wire::write(teacherNames);
    map["image"] = zentrel_network::wire::write(image);
    // The three raw values are assigned straight into the map without write, so a number, text,
    // object or null that was read is written back in the same form.
    map["nationalCode"] = nationalCode;
    map["code"] = code;
    map["hasCode"] = zentrel_network::wire::write(hasCode);
    map["hour"] = zentrel_network::wire::write(hour);
    map["completedHour"] = completedHour;
    map["courseType"] = zentrel_network::wire::write(courseType);
    map["courseStatus"] = zentrel_network::wire::write(courseStatus);
    map["startDate"] = zentrel_network::wire::write(startDate);
    map["endDate"] = zentrel_network::wire::write(endDate);
    map["allStatus"] = zentrel_network::wire::write(allStatus);
    map["facultyName"] = zentrel_network::wire::write(facultyName);
    map["facultyIcon"] = zentrel_network::wire::write(facultyIcon);
    map["seenPercent"] = zentrel_network::wire::write(seenPercent);
    map["inOrder"] = zentrel_network::wire::write(inOrder);
    map["typeOfDisableCoursePeople"] = zentrel_network::wire::write(typeOfDisableCoursePeople);
    map["createDate"] = zentrel_network::wire::write(createDate);
    return map;
}

} // namespace course_model

} // namespace orvanta::models
