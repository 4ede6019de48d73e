#include "orvanta/cubits/course_content/app_collaborators.h"

#include "orvanta/cubits/course_content/logging.h"

#include "app_services/app_services.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/http_exception_advanced.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_snakebar/snackbar.h"

namespace orvanta::cubits::course_content {

namespace {

// The stored sign-in's people id, or the empty text.
QString peopleId(app_services::AppServices& services) {
    using zentrel_authentication_token::ZentrelAuthenticationToken;
    zentrel_network::TypeRegistry& registry = services.typeRegistry();
    if (!registry.isReady<ZentrelAuthenticationToken>()) {
        return {};
    }
    const auto user = registry.get<ZentrelAuthenticationToken>()->getUserModel();
    return user && user->sub ? *user->sub : QString();
}

} // namespace

CourseContentCubit::Collaborators appCourseContentCollaborators(app_services::AppServices& services) {
    return {CubitServices(services), [&services] { return appCheckAndGetProfileData(services); },
            [](const QString& message) {
                zentrel_snakebar::Snackbar::showError(message);
            }};
}

QCoro::Task<ProfileSummary> appCheckAndGetProfileData(app_services::AppServices& services) {
    ProfileSummary summary;
    try {
        const bloc_repository::BlocRepository repository(services);
        const auto model = co_await repository.getProfile(peopleId(services));
        const auto* info =
            model && model->data && model->data->peopleInfo ? &*model->data->peopleInfo : nullptr;
        if (!info) {
            co_return summary;
        }
        summary.isLoaded = true;
        summary.fullName = info->fullName;
        summary.mobileNumber = info->mobile;
        summary.nationalCode = info->nationalCode;
    } catch (const zentrel_network::HttpExceptionAdvanced& error) {
        summary.failureMessage = error.toPersianMessageOrServerMessage();
    } catch (...) {
        qCWarning(lcCourseContent, "the learner's profile could not be read");
    }
    co_return summary;
}

} // namespace orvanta::cubits::course_content
