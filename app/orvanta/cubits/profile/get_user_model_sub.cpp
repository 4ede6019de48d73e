#include "profile_cubit.h"

#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/type_registry.h"

namespace orvanta::cubits::profile {

QString getUserModelSub() {
    zentrel::TypeRegistry& registry = zentrel::TypeRegistry::app();
    if (!registry.isReady<ZentrelAuthenticationToken>()) {
        return {};
    }
    try {
        const std::optional<UserModel> user = registry.get<ZentrelAuthenticationToken>()->getUserModel();
        return user && user->sub ? *user->sub : QString();
    } catch (const std::exception&) {
        // A store that failed to open has no user record either.
        return {};
    }
}

} // namespace orvanta::cubits::profile
