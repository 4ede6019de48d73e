/*
 * Implements the counter reading and writing once, as a template over the record type, so each
 * answer's Courses class shares this code while remaining a type of its own. fromMap reads seven
 * integer counters and a list of course_model::Course cards, and toMap writes the same eight keys
 * back.
 */
#pragma once

// The dashboard and the package details each have their own class of course counters with the same
// eight keys; both are this record, read and written here.

#include "orvanta/models/course_model.h"
#include "orvanta/models/json_text.h"
#include "orvanta/models/model_io.h"

#include "zentrel_network/wire/json.h"

#include <optional>
#include <vector>

namespace orvanta::models {

// Self must be the class deriving from this template, because fromMap constructs and returns a
// Self and JsonText casts this object to Self.
template <class Self> struct CourseCounters : JsonText<Self> {
    std::optional<qint64> numberOfRegisteredCourses;
    std::optional<qint64> numberOfAllCourses;
    std::optional<qint64> numberOfInprogressCourses;
    std::optional<qint64> numberOfCompletedCourses;
    std::optional<qint64> numberOfComments;
    std::optional<qint64> numberOfCertificates;
    // The field and its key are spelled the same, so both must be changed together to keep
    // matching the answer.
    std::optional<qint64> numerOfRejections;
    std::vector<course_model::Course> courses; // the answer's order

    static Self fromMap(const zentrel_network::wire::Json& map) {
        zentrel_network::wire::requireObject(map);
        Self m;
        m.numberOfRegisteredCourses = zentrel_network::wire::optInt(map, "numberOfRegisteredCourses");
        m.numberOfAllCourses = zentrel_network::wire::optInt(map, "numberOfAllCourses");
        m.numberOfInprogressCourses = zentrel_network::wire::optInt(map, "numberOfInprogressCourses");
        m.numberOfCompletedCourses = zentrel_network::wire::optInt(map, "numberOfCompletedCourses");
        m.numberOfComments = zentrel_network::wire::optInt(map, "numberOfComments");
        m.numberOfCertificates = zentrel_network::wire::optInt(map, "numberOfCertificates");
        m.numerOfRejections = zentrel_network::wire::optInt(map, "numerOfRejections");
        // The cards are read through course_model::Course::fromMap and, unlike sessions, are not
        // sorted.
        m.courses = zentrel_network::wire::objectList(map, "courses", &course_model::Course::fromMap);
        return m;
    }

    [[nodiscard]] zentrel_network::wire::Json toMap() const {
        zentrel_network::wire::Json map = zentrel_network::wire::Json::object();
        map["numberOfRegisteredCourses"] = zentrel_network::wire::write(numberOfRegisteredCourses);
        map["numberOfAllCourses"] = zentrel_network::wire::write(numberOfAllCourses);
        map["numberOfInprogressCourses"] = zentrel_network::wire::write(numberOfInprogressCourses);
        map["numberOfCompletedCourses"] = zentrel_network::wire::write(numberOfCompletedCourses);
        map["numberOfComments"] = zentrel_network::wire::write(numberOfComments);
        map["numberOfCertificates"] = zentrel_network::wire::write(numberOfCertificates);
        map["numerOfRejections"] = zentrel_network::wire::write(numerOfRejections);
        map["courses"] = model_io::writeList(courses);
        return map;
    }
};

} // namespace orvanta::models
