#pragma once

#include "orvanta/cubits/course_content/course_content_cubit.h"

namespace app_services {
class AppServices;
}

namespace orvanta::cubits::course_content {

// The application's own collaborators of a course content state holder: the clock, the gateway
// repository and the router of `services`, the profile state holder's summary and the error toast.
CourseContentCubit::Collaborators appCourseContentCollaborators(app_services::AppServices& services);

// The learner's profile summary for a course, from the profile state holder of the service locator of
// `services`: loaded first when it is not loaded yet, then read from the loaded record.
QCoro::Task<ProfileSummary> appCheckAndGetProfileData(app_services::AppServices& services);

} // namespace orvanta::cubits::course_content
