#include "app_collaborators.h"

#include "bloc_repository.h"

#include "orvanta/routes/router.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_snakebar/snackbar.h"

namespace zentrel_authentication_fast_responsive {

namespace {

// A store that is not open, or a token whose claims cannot be read, throws: nothing is stored, and the
// sign-in holder tells the learner.
void saveToRegisteredStore(const std::shared_ptr<const AccessTokenModel>& model) {
    zentrel::TypeRegistry::app().get<ZentrelAuthenticationToken>()->saveToken(*model);
}

void closeAllDialogs() {
    if (orvanta::Router* router = orvanta::Router::appRouter()) {
        router->closeAllDialogs();
    }
}

} // namespace

RegisterBloc::Collaborators appRegisterCollaborators() {
    return {std::make_shared<BlocRepository>(), saveToRegisteredStore, [](const QString& message) {
                Snackbar::showError(message);
            }};
}

CaptchaCubit::Collaborators appCaptchaCollaborators() {
    return {std::make_shared<BlocRepository>(), closeAllDialogs};
}

} // namespace zentrel_authentication_fast_responsive
