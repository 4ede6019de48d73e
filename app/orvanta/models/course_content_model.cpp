/*
 * Converts the SessionDetails answer between JSON objects and the course content records, with one
 * fromMap and one toMap for each record. Reading goes top-down: Output::fromMap reads the Course
 * and the sessions, Session::fromMap reads each session's items, and SessionFile::fromMap reads
 * the nested file and video objects. Each fromMap passes its map to requireObject before reading
 * any key, and every scalar is stored in a std::optional field. Sessions and session items are
 * re-sorted by "order" while reading, so toMap writes them in that sorted order rather than the
 * order they arrived in.
 */
#include "orvanta/models/course_content_model.h"

#include "orvanta/models/model_io.h"

namespace orvanta::models {

using zentrel_network::wire::Json;

Teacher Teacher::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    Teacher m;
    m.id = zentrel_network::wire::optInt(map, "id");
    m.fullName = zentrel_network::wire::optText(map, "fullName");
    m.image = zentrel_network::wire::optText(map, "image");
    return m;
}

// Writes the three fields under the same keys fromMap reads them from, whether or not each
// optional holds a value; write decides how an empty one appears.
Json Teacher::toMap() const {
    Json map = Json::object();
    map["id"] = zentrel_network::wire::write(id);
    map["fullName"] = zentrel_network::wire::write(fullName);
    map["image"] = zentrel_network::wire::write(image);
    return map;
}

// sessionId is only stored here; nothing in this code looks it up among Output::sessions or checks
// that it matches one.
OnlineCourse OnlineCourse::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    OnlineCourse m;
    m.id = zentrel_network::wire::optInt(map, "id");
    m.sessionId = zentrel_network::wire::optInt(map, "sessionId");
    m.title = zentrel_network::wire::optText(map, "title");
    m.sessionTitle = zentrel_network::wire::optText(map, "sessionTitle");
    m.date = zentrel_network::wire::optDate(map, "date");
    m.hour = zentrel_network::wire::optInt(map, "hour");
    return m;
}

Json OnlineCourse::toMap() const {
    Json map = Json::object();
    map["id"] = zentrel_network::wire::write(id);
    map["sessionId"] = zentrel_network::wire::write(sessionId);
    map["title"] = zentrel_network::wire::write(title);
    map["sessionTitle"] = zentrel_network::wire::write(sessionTitle);
    map["date"] = zentrel_network::wire::write(date);
    map["hour"] = zentrel_network::wire::write(hour);
    return map;
}

FileClass FileClass::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    FileClass m;
    m.url = zentrel_network::wire::optText(map, "url");
    m.name = zentrel_network::wire::optText(map, "name");
    m.type = zentrel_network::wire::optText(map, "type");
    return m;
}

Json FileClass::toMap() const {
    Json map = Json::object();
    map["url"] = zentrel_network::wire::write(url);
    map["name"] = zentrel_network::wire::write(name);
    map["type"] = zentrel_network::wire::write(type);
    return map;
}

// Each quality is read from its own key, and an absent quality gets no value from a neighbouring
// one.
OnlineVideo OnlineVideo::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    OnlineVideo m;
    m.large = zentrel_network::wire::optText(map, "large");
    m.medium = zentrel_network::wire::optText(map, "medium");
    m.small = zentrel_network::wire::optText(map, "small");
    m.miniSmall = zentrel_network::wire::optText(map, "miniSmall");
    m.veryMiniSmall = zentrel_network::wire::optText(map, "veryMiniSmall");
    return m;
}

Json OnlineVideo::toMap() const {
    Json map = Json::object();
    map["large"] = zentrel_network::wire::write(large);
    map["medium"] = zentrel_network::wire::write(medium);
    map["small"] = zentrel_network::wire::write(small);
    map["miniSmall"] = zentrel_network::wire::write(miniSmall);
    map["veryMiniSmall"] = zentrel_network::wire::write(veryMiniSmall);
    return map;
}

SessionFile SessionFile::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    SessionFile m;
    m.id = zentrel_network::wire::optInt(map, "id");
    m.title = zentrel_network::wire::optText(map, "title");
    m.description = zentrel_network::wire::optText(map, "description");
    m.file = zentrel_network::wire::optObject(map, "file", &FileClass::fromMap);
    // anyList keeps each element of "pdfImages" as a plain Json value without reading it into a
    // record; toMap writes them back through writeAnyList, which copies them one by one into a new
    // array.
    m.pdfImages = zentrel_network::wire::anyList(map, "pdfImages");
    m.onlineVideo = zentrel_network::wire::optObject(map, "onlineVideo", &OnlineVideo::fromMap);
    m.fileType = zentrel_network::wire::optInt(map, "fileType");
    m.displayType = zentrel_network::wire::optInt(map, "displayType");
    m.date = zentrel_network::wire::optDate(map, "date");
    m.expireDate = zentrel_network::wire::optDate(map, "expireDate");
    m.hour = zentrel_network::wire::optInt(map, "hour");
    m.note = zentrel_network::wire::optText(map, "note");
    // These two flat address keys are read on their own and are neither taken from nor copied into
    // onlineVideo, so an item can hold both the nested object and these copies with different
    // contents.
    m.onlineVideoVeryMiniSmall = zentrel_network::wire::optText(map, "onlineVideoVeryMiniSmall");
    m.onlineVideoLarge = zentrel_network::wire::optText(map, "onlineVideoLarge");
    m.linkDescription = zentrel_network::wire::optText(map, "linkDescription");
    m.isSkyRoomEnable = zentrel_network::wire::optBool(map, "isSkyRoomEnable");
    m.isRead = zentrel_network::wire::optBool(map, "isRead");
    m.doneStatus = zentrel_network::wire::optInt(map, "doneStatus");
    m.isPracticeEnded = zentrel_network::wire::optBool(map, "isPracticeEnded");
    m.practiceScore = zentrel_network::wire::optInt(map, "practiceScore");
    m.order = zentrel_network::wire::optInt(map, "order");
    m.courseSessionId = zentrel_network::wire::optInt(map, "courseSessionId");
    m.practiceDate = zentrel_network::wire::optDate(map, "practiceDate");
    m.practiceStatus = zentrel_network::wire::optInt(map, "practiceStatus");
    m.practiceTeacherDescription = zentrel_network::wire::optText(map, "practiceTeacherDescription");
    m.practiceDelivery = zentrel_network::wire::optInt(map, "practiceDelivery");
    return m;
}

Json SessionFile::toMap() const {
    Json map = Json::object();
    map["id"] = zentrel_network::wire::write(id);
    map["title"] = zentrel_network::wire::write(title);
    map["description"] = zentrel_network::wire::write(description);
    // Nested records go through model_io::writeObject, which calls their own toMap. pdfImages uses
    // writeAnyList because its elements are raw JSON, not records.
    map["file"] = model_io::writeObject(file);
    map["pdfImages"] = model_io::writeAnyList(pdfImages);
    map["onlineVideo"] = model_io::writeObject(onlineVideo);
    map["fileType"] = zentrel_network::wire::write(fileType);
    map["displayType"] = zentrel_network::wire::write(displayType);
    map["date"] = zentrel_network::wire::write(date);
    map["expireDate"] = zentrel_network::wire::write(expireDate);
    map["hour"] = zentrel_network::wire::write(hour);
    map["note"] = zentrel_network::wire::write(note);
    map["onlineVideoVeryMiniSmall"] = zentrel_network::wire::write(onlineVideoVeryMiniSmall);
    map["onlineVideoLarge"] = zentrel_network::wire::write(onlineVideoLarge);
    map["linkDescription"] = zentrel_network::wire::write(linkDescription);
    map["isSkyRoomEnable"] = zentrel_network::wire::write(isSkyRoomEnable);
    map["isRead"] = zentrel_network::wire::write(isRead);
    map["doneStatus"] = zentrel_network::wire::write(doneStatus);
    map["isPracticeEnded"] = zentrel_network::wire::write(isPracticeEnded);
    map["practiceScore"] = zentrel_network::wire::write(practiceScore);
    map["order"] = zentrel_network::wire::write(order);
    map["courseSessionId"] = zentrel_network::wire::write(courseSessionId);
    map["practiceDate"] = zentrel_network::wire::write(practiceDate);
    map["practiceStatus"] = zentrel_network::wire::write(practiceStatus);
    map["practiceTeacherDescription"] = zentrel_network::wire::write(practiceTeacherDescription);
    map["practiceDelivery"] = zentrel_network::wire::write(practiceDelivery);
    return map;
}

// The items are sorted inside this call, so every Session reached through Output::fromMap already
// has its sessionFiles in ascending order.
Session Session::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    Session m;
    m.id = zentrel_network::wire::optInt(map, "id");
    m.displayType = zentrel_network::wire::optInt(map, "displayType");
    m.title = zentrel_network::wire::optText(map, "title");
    m.description = zentrel_network::wire::optText(map, "description");
    m.order = zentrel_network::wire::optInt(map, "order");
    m.sessionFiles = zentrel_network::wire::objectList(map, "sessionFiles", &SessionFile::fromMap);
    // Sorting runs only after all items are read. With two or more items, any item lacking "order"
    // throws DecodeError and the whole session fails, while a single item without an order is
    // accepted. For example, orders 2, 1, 2 become 1, 2, 2, and the two 2s keep their arrival
    // order.
    model_io::sortByOrder(m.sessionFiles, "sessionFiles");
    return m;
}

Json Session::toMap() const {
    Json map = Json::object();
    map["id"] = zentrel_network::wire::write(id);
    map["displayType"] = zentrel_network::wire::write(displayType);
    map["title"] = zentrel_network::wire::write(title);
    map["description"] = zentrel_network::wire::write(description);
    map["order"] = zentrel_network::wire::write(order);
    map["sessionFiles"] = model_io::writeList(sessionFiles);
    return map;
}

namespace course_content_model {

// This Course belongs to course_content_model and is distinct from course_model::Course, the card
// in the counters lists. It carries teachers and online classes instead of status and date fields.
Course Course::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    Course m;
    m.id = zentrel_network::wire::optInt(map, "id");
    m.title = zentrel_network::wire::optText(map, "title");
    m.packageTitle = zentrel_network::wire::optText(map, "packageTitle");
    m.image = zentrel_network::wire::optText(map, "image");
    // teachers and onlineCourses keep the answer's order. Unlike sessions, they are not sorted and
    // need no "order".
    m.teachers = zentrel_network::wire::objectList(map, "teachers", &Teacher::fromMap);
    m.onlineCourses = zentrel_network::wire::objectList(map, "onlineCourses", &OnlineCourse::fromMap);
    m.hasApprovedBefore = zentrel_network::wire::optBool(map, "hasApprovedBefore");
    return m;
}

Json Course::toMap() const {
    Json map = Json::object();
    map["id"] = zentrel_network::wire::write(id);
    map["title"] = zentrel_network::wire::write(title);
    map["packageTitle"] = zentrel_network::wire::write(packageTitle);
    map["image"] = zentrel_network::wire::write(image);
    map["teachers"] = model_io::writeList(teachers);
    map["onlineCourses"] = model_io::writeList(onlineCourses);
    map["hasApprovedBefore"] = zentrel_network::wire::write(hasApprovedBefore);
    return map;
}

Output Output::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    Output m;
    m.notPayedInstallment = zentrel_network::wire::optBool(map, "notPayedInstallment");
    m.course = zentrel_network::wire::optObject(map, "course", &Course::fromMap);
    m.sessions = zentrel_network::wire::objectList(map, "sessions", &Session::fromMap);
    // With two or more sessions, one without "order" makes the whole Output fail with DecodeError,
    // even though every session's items were already read and sorted.
    model_io::sortByOrder(m.sessions, "sessions");
    return m;
}

// course goes through writeObject, so an empty optional is handed to writeOptObject instead of
// having toMap called on it; sessions are written in their sorted order.
Json Output::toMap() const {
    Json map = Json::object();
    map["notPayedInstallment"] = zentrel_network::wire::write(notPayedInstallment);
    map["course"] = model_io::writeObject(course);
    map["sessions"] = model_io::writeList(sessions);
    return map;
}

} // namespace course_content_model

} // namespace orvanta::models
