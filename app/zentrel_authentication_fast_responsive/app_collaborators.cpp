#include "zentrel_authentication_fast_responsive/app_collaborators.h"

#include "zentrel_authentication_fast_responsive/bloc_repository.h"

#include "orvanta/routes/router.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_snakebar/snackbar.h"

namespace zentrel_authentication_fast_responsive {

namespace {

// A store that is not open, or a token whose claims cannot be read, throws: nothing is stored, and the
// sign-in holder tells the learner.
void saveToRegisteredStore(
    const std::shared_ptr<const zentrel_authentication_token::AccessTokenModel>& model) {
    zentrel_network::TypeRegistry::app()
        .get<zentrel_authentication_token::ZentrelAuthenticationToken>()
        ->saveToken(*model);
}

void closeAllDialogs() {
    if (orvanta::routes::Router* router = orvanta::routes::Router::appRouter()) {
        router->closeAllDialogs();
    }
}

} // namespace

RegisterBloc::Collaborators appRegisterCollaborators() {
    return {std::make_shared<BlocRepository>(), saveToRegisteredStore, [](const QString& message) {
                zentrel_snakebar::Snackbar::showError(message);
            }};
}

CaptchaCubit::Collaborators appCaptchaCollaborators() {
    return {std::make_shared<BlocRepository>(), closeAllDialogs};
}

} // namespace zentrel_authentication_fast_responsive
