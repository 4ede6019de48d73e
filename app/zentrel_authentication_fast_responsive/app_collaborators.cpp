#include "zentrel_authentication_fast_responsive/app_collaborators.h"

#include "zentrel_authentication_fast_responsive/bloc_repository.h"

#include "app_services/app_services.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_snakebar/snackbar.h"

namespace zentrel_authentication_fast_responsive {

RegisterBloc::Collaborators appRegisterCollaborators(app_services::AppServices& services) {
    // A store that is not open, or a token whose claims cannot be read, throws: nothing is stored, and
    // the sign-in holder tells the learner.
    const auto saveToRegisteredStore =
        [&services](const std::shared_ptr<const zentrel_authentication_token::AccessTokenModel>& model) {
            services.typeRegistry()
                .get<zentrel_authentication_token::ZentrelAuthenticationToken>()
                ->saveToken(*model);
        };
    return {std::make_shared<BlocRepository>(services.typeRegistry()), saveToRegisteredStore,
            [](const QString& message) { zentrel_snakebar::Snackbar::showError(message); }, services.clock()};
}

CaptchaCubit::Collaborators appCaptchaCollaborators(app_services::AppServices& services) {
    // Read when it runs: the application binds its dialogs after the sign-in package is set up.
    const auto closeAllDialogs = [&services] {
        if (const std::function<void()>& close = services.dialogCloser()) {
            close();
        }
    };
    return {std::make_shared<BlocRepository>(services.typeRegistry()), closeAllDialogs};
}

} // namespace zentrel_authentication_fast_responsive
