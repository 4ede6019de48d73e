#include "orvanta/middleware/token_available.h"

#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/type_registry.h"

namespace orvanta {

bool storedTokenAvailable() {
    zentrel::TypeRegistry& registry = zentrel::TypeRegistry::app();
    if (!registry.isReady<ZentrelAuthenticationToken>()) {
        return false;
    }
    return registry.get<ZentrelAuthenticationToken>()->isTokenAvailable();
}

} // namespace orvanta
