/*
 * Reads the signed-in learner's sub from the authentication token held in the application's type
 * registry. It returns an empty text when the token is not ready yet, holds no user or no sub, or
 * its store throws a standard exception.
 */
#include "orvanta/cubits/profile/profile_cubit.h"

#include "app_services/app_services.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/type_registry.h"

namespace orvanta::cubits::profile {

QString getUserModelSub() {
    using zentrel_authentication_token::ZentrelAuthenticationToken;
    zentrel_network::TypeRegistry& registry = app_services::AppServices::instance().typeRegistry();
    if (!registry.isReady<ZentrelAuthenticationToken>()) {
        return {};
    }
    try {
        const std::optional<zentrel_authentication_token::UserModel> user =
            registry.get<ZentrelAuthenticationToken>()->getUserModel();
        return user && user->sub ? *user->sub : QString();
    } catch (const std::exception&) {
        // A store that failed to open has no user record either.
        return {};
    }
}

} // namespace orvanta::cubits::profile
