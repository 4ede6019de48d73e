/*
 * Builds the application's collaborators for a course content state holder and reads the learner's
 * profile summary from the service locator's profile state holder. That holder is loaded first
 * when its status is not loaded, and the summary is then read from its state.
 */
#include "orvanta/cubits/course_content/app_collaborators.h"

#include "app_services/app_services.h"
#include "orvanta/configs/service_locator.h"
#include "orvanta/cubits/profile/profile_cubit.h"
#include "zentrel_snakebar/snackbar.h"

#include <memory>

namespace orvanta::cubits::course_content {

CourseContentCubit::Collaborators appCourseContentCollaborators(app_services::AppServices& services) {
    // The summary callback captures `services` by reference, so `services` must outlive the
    // collaborators that are returned.
    return {CubitServices(services), [&services] { return appCheckAndGetProfileData(services); },
            [](const QString& message) {
                zentrel_snakebar::Snackbar::showError(message);
            }};
}

QCoro::Task<ProfileSummary> appCheckAndGetProfileData(app_services::AppServices& services) {
    using profile::ProfileCubit;
    // Held across the load: a sign-out meanwhile drops the locator's instance, not this one.
    const std::shared_ptr<ProfileCubit> profile = services.serviceLocator().get<ProfileCubit>();
    if (profile->state().status != profile::Status::loaded) {
        // After this await the status may still not be loaded, for example after a failed load;
        // isLoaded below passes that on to the caller.
        co_await profile->load();
    }
    // The loaded record's values, never a form's.
    const profile::ProfileState& state = profile->state();
    ProfileSummary summary;
    summary.failureMessage = state.failureMessage;
    summary.isLoaded = state.status == profile::Status::loaded;
    const auto& model = state.profileModel;
    // If any level is missing, the name, mobile and national code keep the summary's default
    // values.
    if (model && model->data && model->data->peopleInfo) {
        const auto& info = *model->data->peopleInfo;
        summary.fullName = info.fullName;
        summary.mobileNumber = info.mobile;
        summary.nationalCode = info.nationalCode;
    }
    co_return summary;
}

} // namespace orvanta::cubits::course_content
