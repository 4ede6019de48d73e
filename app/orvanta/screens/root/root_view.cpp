#include "orvanta/screens/root/root_view.h"

#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/type_registry.h"

namespace orvanta::screens::root {

namespace {

std::function<bool()>& splashCompleted() {
    static std::function<bool()> isCompleted;
    return isCompleted;
}

} // namespace

QString getInitView() {
    const std::function<bool()>& completed = splashCompleted();
    if (!completed || !completed()) {
        return QStringLiteral("/splash");
    }
    zentrel_network::TypeRegistry& registry = zentrel_network::TypeRegistry::app();
    std::shared_ptr<zentrel_authentication_token::ZentrelAuthenticationToken> store;
    try {
        store = registry.get<zentrel_authentication_token::ZentrelAuthenticationToken>();
    } catch (const zentrel_network::RegistryError&) {
        return QStringLiteral("/splash"); // still opening
    } catch (const std::exception&) {
        return QStringLiteral("/login"); // it could not be opened: nothing is stored
    }
    return store->isTokenAvailable() ? QStringLiteral("/main") : QStringLiteral("/login");
}

void setSplashCompleted(std::function<bool()> isCompleted) {
    splashCompleted() = std::move(isCompleted);
}

} // namespace orvanta::screens::root
