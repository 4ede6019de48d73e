#include "orvanta/models/course_model.h"

using wire::Json;

namespace course_model {

Course Course::fromMap(const Json& map) {
    wire::requireObject(map);
    Course m;
    m.id = wire::optInt(map, "id");
    m.title = wire::optText(map, "title");
    m.packageTitle = wire::optText(map, "packageTitle");
    m.teacherNames = wire::optText(map, "teacherNames");
    m.image = wire::optText(map, "image");
    m.nationalCode = wire::any(map, "nationalCode");
    m.code = wire::any(map, "code");
    m.hasCode = wire::optBool(map, "hasCode");
    m.hour = wire::optText(map, "hour");
    m.completedHour = wire::any(map, "completedHour");
    m.courseType = wire::optInt(map, "courseType");
    m.courseStatus = wire::optInt(map, "courseStatus");
    m.startDate = wire::optDate(map, "startDate");
    m.endDate = wire::optDate(map, "endDate");
    m.allStatus = wire::optInt(map, "allStatus");
    m.facultyName = wire::optText(map, "facultyName");
    m.facultyIcon = wire::optText(map, "facultyIcon");
    m.seenPercent = wire::optInt(map, "seenPercent");
    m.inOrder = wire::optInt(map, "inOrder");
    m.typeOfDisableCoursePeople = wire::optInt(map, "typeOfDisableCoursePeople");
    m.createDate = wire::optDate(map, "createDate");
    return m;
}

Json Course::toMap() const {
    Json map = Json::object();
    map["id"] = wire::write(id);
    map["title"] = wire::write(title);
    map["packageTitle"] = wire::write(packageTitle);
    map["teacherNames"] = wire::write(teacherNames);
    map["image"] = wire::write(image);
    map["nationalCode"] = nationalCode;
    map["code"] = code;
    map["hasCode"] = wire::write(hasCode);
    map["hour"] = wire::write(hour);
    map["completedHour"] = completedHour;
    map["courseType"] = wire::write(courseType);
    map["courseStatus"] = wire::write(courseStatus);
    map["startDate"] = wire::write(startDate);
    map["endDate"] = wire::write(endDate);
    map["allStatus"] = wire::write(allStatus);
    map["facultyName"] = wire::write(facultyName);
    map["facultyIcon"] = wire::write(facultyIcon);
    map["seenPercent"] = wire::write(seenPercent);
    map["inOrder"] = wire::write(inOrder);
    map["typeOfDisableCoursePeople"] = wire::write(typeOfDisableCoursePeople);
    map["createDate"] = wire::write(createDate);
    return map;
}

} // namespace course_model
