#pragma once

// The dashboard and the package details each have their own class of course counters with the same
// eight keys; both are read and written here.

#include "orvanta/models/course_model.h"
#include "orvanta/models/model_io.h"

#include "zentrel_network/wire/json.h"

namespace model_io {

template <class Courses> Courses readCourseCounters(const wire::Json& map) {
    wire::requireObject(map);
    Courses m;
    m.numberOfRegisteredCourses = wire::optInt(map, "numberOfRegisteredCourses");
    m.numberOfAllCourses = wire::optInt(map, "numberOfAllCourses");
    m.numberOfInprogressCourses = wire::optInt(map, "numberOfInprogressCourses");
    m.numberOfCompletedCourses = wire::optInt(map, "numberOfCompletedCourses");
    m.numberOfComments = wire::optInt(map, "numberOfComments");
    m.numberOfCertificates = wire::optInt(map, "numberOfCertificates");
    m.numerOfRejections = wire::optInt(map, "numerOfRejections");
    m.courses = wire::objectList(map, "courses", &course_model::Course::fromMap);
    return m;
}

template <class Courses> wire::Json writeCourseCounters(const Courses& m) {
    wire::Json map = wire::Json::object();
    map["numberOfRegisteredCourses"] = wire::write(m.numberOfRegisteredCourses);
    map["numberOfAllCourses"] = wire::write(m.numberOfAllCourses);
    map["numberOfInprogressCourses"] = wire::write(m.numberOfInprogressCourses);
    map["numberOfCompletedCourses"] = wire::write(m.numberOfCompletedCourses);
    map["numberOfComments"] = wire::write(m.numberOfComments);
    map["numberOfCertificates"] = wire::write(m.numberOfCertificates);
    map["numerOfRejections"] = wire::write(m.numerOfRejections);
    map["courses"] = writeList(m.courses);
    return map;
}

} // namespace model_io
