#pragma once

#include "orvanta/cubits/course_content/course_content_cubit.h"

namespace orvanta::cubits::course_content {

// The application's own collaborators of a course content state holder: the gateway repository, the
// application's clock, the profile state holder's summary and the error toast.
CourseContentCubit::Collaborators appCourseContentCollaborators();

// The learner's profile summary for a course: loaded from the people service with the stored sign-in's
// people id. A request error gives its Persian text as the failure message; any other failure none.
QCoro::Task<ProfileSummary> appCheckAndGetProfileData();

} // namespace orvanta::cubits::course_content
