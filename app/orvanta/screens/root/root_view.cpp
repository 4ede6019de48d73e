/*
 * Chooses the root view's first route from the splash's completion and whether a token is stored.
 */
#include "orvanta/screens/root/root_view.h"

#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/type_registry.h"

namespace orvanta::screens::root {

QString getInitView(app_services::AppServices& services) {
    // An unset or false completion check keeps the splash showing.
    const std::function<bool()>& completed = services.splashCompleted();
    if (!completed || !completed()) {
        return QStringLiteral("/splash");
    }
    std::shared_ptr<zentrel_authentication_token::ZentrelAuthenticationToken> store;
    try {
        // A registry error means the store is not ready yet, so the splash stays; any other
        // failure sends the user to login.
        store = services.typeRegistry().get<zentrel_authentication_token::ZentrelAuthenticationToken>();
    } catch (const zentrel_network::RegistryError&) {
        return QStringLiteral("/splash"); // still opening
    } catch (const std::exception&) {
        return QStringLiteral("/login"); // it could not be opened: nothing is stored
    }
    return store->isTokenAvailable() ? QStringLiteral("/main") : QStringLiteral("/login");
}

} // namespace orvanta::screens::root
