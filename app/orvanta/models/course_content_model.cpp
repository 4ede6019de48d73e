#include "orvanta/models/course_content_model.h"

#include "orvanta/models/model_io.h"

using wire::Json;

Teacher Teacher::fromMap(const Json& map) {
    wire::requireObject(map);
    Teacher m;
    m.id = wire::optInt(map, "id");
    m.fullName = wire::optText(map, "fullName");
    m.image = wire::optText(map, "image");
    return m;
}

Json Teacher::toMap() const {
    Json map = Json::object();
    map["id"] = wire::write(id);
    map["fullName"] = wire::write(fullName);
    map["image"] = wire::write(image);
    return map;
}

OnlineCourse OnlineCourse::fromMap(const Json& map) {
    wire::requireObject(map);
    OnlineCourse m;
    m.id = wire::optInt(map, "id");
    m.sessionId = wire::optInt(map, "sessionId");
    m.title = wire::optText(map, "title");
    m.sessionTitle = wire::optText(map, "sessionTitle");
    m.date = wire::optDate(map, "date");
    m.hour = wire::optInt(map, "hour");
    return m;
}

Json OnlineCourse::toMap() const {
    Json map = Json::object();
    map["id"] = wire::write(id);
    map["sessionId"] = wire::write(sessionId);
    map["title"] = wire::write(title);
    map["sessionTitle"] = wire::write(sessionTitle);
    map["date"] = wire::write(date);
    map["hour"] = wire::write(hour);
    return map;
}

FileClass FileClass::fromMap(const Json& map) {
    wire::requireObject(map);
    FileClass m;
    m.url = wire::optText(map, "url");
    m.name = wire::optText(map, "name");
    m.type = wire::optText(map, "type");
    return m;
}

Json FileClass::toMap() const {
    Json map = Json::object();
    map["url"] = wire::write(url);
    map["name"] = wire::write(name);
    map["type"] = wire::write(type);
    return map;
}

OnlineVideo OnlineVideo::fromMap(const Json& map) {
    wire::requireObject(map);
    OnlineVideo m;
    m.large = wire::optText(map, "large");
    m.medium = wire::optText(map, "medium");
    m.small = wire::optText(map, "small");
    m.miniSmall = wire::optText(map, "miniSmall");
    m.veryMiniSmall = wire::optText(map, "veryMiniSmall");
    return m;
}

Json OnlineVideo::toMap() const {
    Json map = Json::object();
    map["large"] = wire::write(large);
    map["medium"] = wire::write(medium);
    map["small"] = wire::write(small);
    map["miniSmall"] = wire::write(miniSmall);
    map["veryMiniSmall"] = wire::write(veryMiniSmall);
    return map;
}

SessionFile SessionFile::fromMap(const Json& map) {
    wire::requireObject(map);
    SessionFile m;
    m.id = wire::optInt(map, "id");
    m.title = wire::optText(map, "title");
    m.description = wire::optText(map, "description");
    m.file = wire::optObject(map, "file", &FileClass::fromMap);
    m.pdfImages = wire::anyList(map, "pdfImages");
    m.onlineVideo = wire::optObject(map, "onlineVideo", &OnlineVideo::fromMap);
    m.fileType = wire::optInt(map, "fileType");
    m.displayType = wire::optInt(map, "displayType");
    m.date = wire::optDate(map, "date");
    m.expireDate = wire::optDate(map, "expireDate");
    m.hour = wire::optInt(map, "hour");
    m.note = wire::optText(map, "note");
    m.onlineVideoVeryMiniSmall = wire::optText(map, "onlineVideoVeryMiniSmall");
    m.onlineVideoLarge = wire::optText(map, "onlineVideoLarge");
    m.linkDescription = wire::optText(map, "linkDescription");
    m.isSkyRoomEnable = wire::optBool(map, "isSkyRoomEnable");
    m.isRead = wire::optBool(map, "isRead");
    m.doneStatus = wire::optInt(map, "doneStatus");
    m.isPracticeEnded = wire::optBool(map, "isPracticeEnded");
    m.practiceScore = wire::optInt(map, "practiceScore");
    m.order = wire::optInt(map, "order");
    m.courseSessionId = wire::optInt(map, "courseSessionId");
    m.practiceDate = wire::optDate(map, "practiceDate");
    m.practiceStatus = wire::optInt(map, "practiceStatus");
    m.practiceTeacherDescription = wire::optText(map, "practiceTeacherDescription");
    m.practiceDelivery = wire::optInt(map, "practiceDelivery");
    return m;
}

Json SessionFile::toMap() const {
    Json map = Json::object();
    map["id"] = wire::write(id);
    map["title"] = wire::write(title);
    map["description"] = wire::write(description);
    map["file"] = model_io::writeObject(file);
    map["pdfImages"] = model_io::writeAnyList(pdfImages);
    map["onlineVideo"] = model_io::writeObject(onlineVideo);
    map["fileType"] = wire::write(fileType);
    map["displayType"] = wire::write(displayType);
    map["date"] = wire::write(date);
    map["expireDate"] = wire::write(expireDate);
    map["hour"] = wire::write(hour);
    map["note"] = wire::write(note);
    map["onlineVideoVeryMiniSmall"] = wire::write(onlineVideoVeryMiniSmall);
    map["onlineVideoLarge"] = wire::write(onlineVideoLarge);
    map["linkDescription"] = wire::write(linkDescription);
    map["isSkyRoomEnable"] = wire::write(isSkyRoomEnable);
    map["isRead"] = wire::write(isRead);
    map["doneStatus"] = wire::write(doneStatus);
    map["isPracticeEnded"] = wire::write(isPracticeEnded);
    map["practiceScore"] = wire::write(practiceScore);
    map["order"] = wire::write(order);
    map["courseSessionId"] = wire::write(courseSessionId);
    map["practiceDate"] = wire::write(practiceDate);
    map["practiceStatus"] = wire::write(practiceStatus);
    map["practiceTeacherDescription"] = wire::write(practiceTeacherDescription);
    map["practiceDelivery"] = wire::write(practiceDelivery);
    return map;
}

Session Session::fromMap(const Json& map) {
    wire::requireObject(map);
    Session m;
    m.id = wire::optInt(map, "id");
    m.displayType = wire::optInt(map, "displayType");
    m.title = wire::optText(map, "title");
    m.description = wire::optText(map, "description");
    m.order = wire::optInt(map, "order");
    m.sessionFiles = wire::objectList(map, "sessionFiles", &SessionFile::fromMap);
    model_io::sortByOrder(m.sessionFiles, "sessionFiles");
    return m;
}

Json Session::toMap() const {
    Json map = Json::object();
    map["id"] = wire::write(id);
    map["displayType"] = wire::write(displayType);
    map["title"] = wire::write(title);
    map["description"] = wire::write(description);
    map["order"] = wire::write(order);
    map["sessionFiles"] = model_io::writeList(sessionFiles);
    return map;
}

namespace course_content_model {

Course Course::fromMap(const Json& map) {
    wire::requireObject(map);
    Course m;
    m.id = wire::optInt(map, "id");
    m.title = wire::optText(map, "title");
    m.packageTitle = wire::optText(map, "packageTitle");
    m.image = wire::optText(map, "image");
    m.teachers = wire::objectList(map, "teachers", &Teacher::fromMap);
    m.onlineCourses = wire::objectList(map, "onlineCourses", &OnlineCourse::fromMap);
    m.hasApprovedBefore = wire::optBool(map, "hasApprovedBefore");
    return m;
}

Json Course::toMap() const {
    Json map = Json::object();
    map["id"] = wire::write(id);
    map["title"] = wire::write(title);
    map["packageTitle"] = wire::write(packageTitle);
    map["image"] = wire::write(image);
    map["teachers"] = model_io::writeList(teachers);
    map["onlineCourses"] = model_io::writeList(onlineCourses);
    map["hasApprovedBefore"] = wire::write(hasApprovedBefore);
    return map;
}

Output Output::fromMap(const Json& map) {
    wire::requireObject(map);
    Output m;
    m.notPayedInstallment = wire::optBool(map, "notPayedInstallment");
    m.course = wire::optObject(map, "course", &Course::fromMap);
    m.sessions = wire::objectList(map, "sessions", &Session::fromMap);
    model_io::sortByOrder(m.sessions, "sessions");
    return m;
}

Json Output::toMap() const {
    Json map = Json::object();
    map["notPayedInstallment"] = wire::write(notPayedInstallment);
    map["course"] = model_io::writeObject(course);
    map["sessions"] = model_io::writeList(sessions);
    return map;
}

Data Data::fromMap(const Json& map) {
    wire::requireObject(map);
    Data m;
    m.output = wire::optObject(map, "output", &Output::fromMap);
    return m;
}

Json Data::toMap() const {
    Json map = Json::object();
    map["output"] = model_io::writeObject(output);
    return map;
}

} // namespace course_content_model
