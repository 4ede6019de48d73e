#include "orvanta/screens/root/root_view.h"

#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/type_registry.h"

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
    zentrel::TypeRegistry& registry = zentrel::TypeRegistry::app();
    std::shared_ptr<ZentrelAuthenticationToken> store;
    try {
        store = registry.get<ZentrelAuthenticationToken>();
    } catch (const zentrel::RegistryError&) {
        return QStringLiteral("/splash"); // still opening
    } catch (const std::exception&) {
        return QStringLiteral("/login"); // it could not be opened: nothing is stored
    }
    return store->isTokenAvailable() ? QStringLiteral("/main") : QStringLiteral("/login");
}

namespace orvanta {

void setSplashCompleted(std::function<bool()> isCompleted) {
    splashCompleted() = std::move(isCompleted);
}

} // namespace orvanta
