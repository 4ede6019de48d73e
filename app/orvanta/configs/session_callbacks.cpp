/*
 * Implements the session callbacks of one composition root and the free functions the token store
 * and HTTP client are handed, each of which forwards to
 * AppServices::instance().sessionCallbacks(). Sign-in and sign-out both end by replacing the top
 * page with "/". The token store is used only once the type registry reports it ready; before
 * that, store calls do nothing and no token is given. The object takes its clock when it is made,
 * so useClock must come before the first sessionCallbacks() read.
 */
#include "orvanta/configs/session_callbacks.h"

#include "app_services/app_services.h"
#include "orvanta/configs/get_it.h"
#include "orvanta/middleware/token_available.h"
#include "orvanta/routes/navigator.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/clock.h"
#include "zentrel_network/type_registry.h"

#include <chrono>

namespace orvanta::configs {

namespace {

using zentrel_authentication_token::ZentrelAuthenticationToken;

std::shared_ptr<zentrel_authentication_token::ZentrelAuthenticationToken>
readyTokenStore(zentrel_network::TypeRegistry& registry) {
    if (!registry.isReady<zentrel_authentication_token::ZentrelAuthenticationToken>()) {
        return nullptr;
    }
    return registry.get<zentrel_authentication_token::ZentrelAuthenticationToken>();
}

SessionCallbacks& callbacks() {
    return app_services::AppServices::instance().sessionCallbacks();
}

} // namespace

SessionCallbacks::SessionCallbacks(app_services::AppServices& services)
    : m_services(services)
    , m_clock(services.clock()) {}

void SessionCallbacks::replaceTopByRoot() {
    if (orvanta::routes::Navigator* navigator = m_services.navigator()) {
        navigator->replace(QStringLiteral("/"));
    }
}

void SessionCallbacks::onTokenChecked() {
    replaceTopByRoot();
    // Without a stored token nothing is loaded; only the page change happens.
    if (!orvanta::middleware::storedTokenAvailable(m_services.typeRegistry())) {
        return;
    }
    ServiceLocator& locator = m_services.serviceLocator();
    // Each get creates its holder on first lookup, so any of the three not yet made by a page is
    // made here; none of the loads is awaited.
    locator.get<orvanta::cubits::profile::ProfileCubit>()->getData();
    locator.get<orvanta::cubits::dashboard::DashboardCubit>()->getData();
    locator.get<orvanta::cubits::wallet::WalletCubit>()->getData();
}

QCoro::Task<> SessionCallbacks::onTokenRemoved() {
    // This is taken before the wait. If this object is destroyed during the 1 s sleep, the expired
    // pointer stops the coroutine before it touches this.
    const std::weak_ptr<const bool> alive = m_alive;
    // The returned task is not awaited; the sleep starts right after the call returns.
    unRegister(m_services.serviceLocator());
    co_await m_clock.sleep(std::chrono::seconds(1));
    if (alive.expired()) {
        co_return;
    }
    replaceTopByRoot();
}

void SessionCallbacks::onCaptchaRequired() {
    // The captcha dialog is opened by what the start-up set; before the sign-in screens exist nothing is.
    if (const auto& open = m_services.captchaDialogOpener()) {
        open();
    }
}

void SessionCallbacks::checkedTokenWhenReady() {
    const std::weak_ptr<const bool> alive = m_alive;
    m_services.typeRegistry().whenFinished<zentrel_authentication_token::ZentrelAuthenticationToken>(
        [this, alive] {
            if (alive.expired()) {
                return;
            }
            if (auto store = readyTokenStore(m_services.typeRegistry())) {
                store->checkedToken();
                return;
            }
            // The storage could not be opened: no sign-in can be stored, the root view shows the sign-in
            // page.
            onTokenChecked();
        });
}

std::optional<QString> SessionCallbacks::storedAccessToken() {
    if (auto store = readyTokenStore(m_services.typeRegistry())) {
        // With no access token model the result is nullopt, just as when the store is not ready.
        if (auto model = store->getAccessTokenModel()) {
            return model->accessToken;
        }
    }
    return std::nullopt;
}

void SessionCallbacks::removeStoredToken() {
    if (auto store = readyTokenStore(m_services.typeRegistry())) {
        store->removeToken();
    }
}

void SessionCallbacks::removeStoredTokenIfCurrent(const QString& sentAccessToken) {
    if (auto store = readyTokenStore(m_services.typeRegistry())) {
        store->removeTokenIfCurrent(sentAccessToken);
    }
}

void onTokenChecked() {
    callbacks().onTokenChecked();
}

QCoro::Task<> onTokenRemoved() {
    return callbacks().onTokenRemoved();
}

void onCaptchaRequired() {
    callbacks().onCaptchaRequired();
}

void onCustomBehavior(const zentrel_network::CustomBehaviorModel&) {}

void checkedTokenWhenReady() {
    callbacks().checkedTokenWhenReady();
}

std::optional<QString> storedAccessToken() {
    return callbacks().storedAccessToken();
}

void removeStoredToken() {
    callbacks().removeStoredToken();
}

void removeStoredTokenIfCurrent(const QString& sentAccessToken) {
    callbacks().removeStoredTokenIfCurrent(sentAccessToken);
}

} // namespace orvanta::configs

// This is made on first read with this composition root. Because its constructor takes the clock,
// useClock throws from then on.
orvanta::configs::SessionCallbacks& app_services::AppServices::sessionCallbacks() {
    if (!m_sessionCallbacks) {
        m_sessionCallbacks = std::make_shared<orvanta::configs::SessionCallbacks>(*this);
    }
    return *m_sessionCallbacks;
}
