#include "orvanta/cubits/course_content/app_collaborators.h"

#include "app_services/app_services.h"
#include "orvanta/configs/service_locator.h"
#include "orvanta/cubits/profile/profile_cubit.h"
#include "zentrel_snakebar/snackbar.h"

#include <memory>

namespace orvanta::cubits::course_content {

CourseContentCubit::Collaborators appCourseContentCollaborators(app_services::AppServices& services) {
    return {CubitServices(services), [&services] { return appCheckAndGetProfileData(services); },
            [](const QString& message) {
                zentrel_snakebar::Snackbar::showError(message);
            }};
}

QCoro::Task<ProfileSummary> appCheckAndGetProfileData(app_services::AppServices& services) {
    // Held across the load: a sign-out meanwhile drops the locator's instance, not this one.
    const std::shared_ptr<profile::ProfileCubit> profile =
        services.serviceLocator().get<profile::ProfileCubit>();
    co_return co_await profile->checkAndGetProfileData();
}

} // namespace orvanta::cubits::course_content
