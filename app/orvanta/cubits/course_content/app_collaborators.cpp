#include "orvanta/cubits/course_content/app_collaborators.h"

#include "orvanta/cubits/course_content/logging.h"

#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/clock.h"
#include "zentrel_network/http_exception_advanced.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_snakebar/snackbar.h"

namespace orvanta::cubits::course_content {

Q_LOGGING_CATEGORY(lcCourseContent, "lumora.course_content")

namespace {

// The stored sign-in's people id, or the empty text.
QString peopleId() {
    zentrel::TypeRegistry& registry = zentrel::TypeRegistry::app();
    if (!registry.isReady<ZentrelAuthenticationToken>()) {
        return {};
    }
    const std::optional<UserModel> user = registry.get<ZentrelAuthenticationToken>()->getUserModel();
    return user && user->sub ? *user->sub : QString();
}

} // namespace

CourseContentCubit::Collaborators appCourseContentCollaborators() {
    return {BlocRepository(), &zentrel::Clock::app(), appCheckAndGetProfileData, [](const QString& message) {
                Snackbar::showError(message);
            }};
}

QCoro::Task<ProfileSummary> appCheckAndGetProfileData() {
    ProfileSummary summary;
    try {
        const BlocRepository repository;
        const auto model = co_await repository.getProfile(peopleId());
        const PeopleInfo* info =
            model && model->data && model->data->peopleInfo ? &*model->data->peopleInfo : nullptr;
        if (!info) {
            co_return summary;
        }
        summary.isLoaded = true;
        summary.fullName = info->fullName;
        summary.mobileNumber = info->mobile;
        summary.nationalCode = info->nationalCode;
    } catch (const HttpExceptionAdvanced& error) {
        summary.failureMessage = error.toPersianMessageOrServerMessage();
    } catch (...) {
        qCWarning(lcCourseContent, "the learner's profile could not be read");
    }
    co_return summary;
}

} // namespace orvanta::cubits::course_content
