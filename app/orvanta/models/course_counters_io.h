#pragma once

// The dashboard and the package details each have their own class of course counters with the same
// eight keys; both are read and written here.

#include "orvanta/models/course_model.h"
#include "orvanta/models/model_io.h"

#include "zentrel_network/wire/json.h"

namespace orvanta::models {

namespace model_io {

template <class Courses> Courses readCourseCounters(const zentrel_network::wire::Json& map) {
    zentrel_network::wire::requireObject(map);
    Courses m;
    m.numberOfRegisteredCourses = zentrel_network::wire::optInt(map, "numberOfRegisteredCourses");
    m.numberOfAllCourses = zentrel_network::wire::optInt(map, "numberOfAllCourses");
    m.numberOfInprogressCourses = zentrel_network::wire::optInt(map, "numberOfInprogressCourses");
    m.numberOfCompletedCourses = zentrel_network::wire::optInt(map, "numberOfCompletedCourses");
    m.numberOfComments = zentrel_network::wire::optInt(map, "numberOfComments");
    m.numberOfCertificates = zentrel_network::wire::optInt(map, "numberOfCertificates");
    m.numerOfRejections = zentrel_network::wire::optInt(map, "numerOfRejections");
    m.courses = zentrel_network::wire::objectList(map, "courses", &course_model::Course::fromMap);
    return m;
}

template <class Courses> zentrel_network::wire::Json writeCourseCounters(const Courses& m) {
    zentrel_network::wire::Json map = zentrel_network::wire::Json::object();
    map["numberOfRegisteredCourses"] = zentrel_network::wire::write(m.numberOfRegisteredCourses);
    map["numberOfAllCourses"] = zentrel_network::wire::write(m.numberOfAllCourses);
    map["numberOfInprogressCourses"] = zentrel_network::wire::write(m.numberOfInprogressCourses);
    map["numberOfCompletedCourses"] = zentrel_network::wire::write(m.numberOfCompletedCourses);
    map["numberOfComments"] = zentrel_network::wire::write(m.numberOfComments);
    map["numberOfCertificates"] = zentrel_network::wire::write(m.numberOfCertificates);
    map["numerOfRejections"] = zentrel_network::wire::write(m.numerOfRejections);
    map["courses"] = writeList(m.courses);
    return map;
}

} // namespace model_io

} // namespace orvanta::models
