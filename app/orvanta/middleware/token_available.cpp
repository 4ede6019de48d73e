/*
 * Asks the registry's authentication token store whether a token is stored, and answers false
 * without touching the store until the registry reports it ready.
 */
#include "orvanta/middleware/token_available.h"

#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/type_registry.h"

namespace orvanta::middleware {

bool storedTokenAvailable(zentrel_network::TypeRegistry& registry) {
    if (!registry.isReady<zentrel_authentication_token::ZentrelAuthenticationToken>()) {
        return false;
    }
    return registry.get<zentrel_authentication_token::ZentrelAuthenticationToken>()->isTokenAvailable();
}

} // namespace orvanta::middleware
