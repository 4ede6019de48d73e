#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace app_services {
class AppServices;
}
namespace zentrel_network {
class Clock;
struct CustomBehaviorModel;
} // namespace zentrel_network

namespace orvanta::configs {

// The callbacks that move the application between signed in and signed out, bound to one composition
// root (AppServices::sessionCallbacks()): they reach its navigator, its service locator and its token
// store, and wait on its clock.
class SessionCallbacks {
public:
    explicit SessionCallbacks(app_services::AppServices& services);

    // Run by the token store after a sign-in and when the splash completes: replaces the top page by "/"
    // (the root view then chooses again) and, with a stored token, starts the loads of ProfileCubit,
    // DashboardCubit and WalletCubit, none awaited.
    void onTokenChecked();
    // Run by the token store when the sign-in is removed: starts renewing the service locator, waits 1 s
    // and replaces the top page by "/", which then shows the sign-in page.
    QCoro::Task<> onTokenRemoved();
    // Run by the HTTP client on every HTTP 499 answer: opens the captcha dialog, not awaited.
    void onCaptchaRequired();

    // Asks the token store to confirm the session once its storage is open (at once when it already
    // is): the splash ends with this, so the root view never consults a store that is still opening.
    void checkedTokenWhenReady();

    // The token store as the HTTP client reaches it.
    std::optional<QString> storedAccessToken();
    void removeStoredToken();
    // Signs out only when `sentAccessToken` is still the stored access token.
    void removeStoredTokenIfCurrent(const QString& sentAccessToken);

private:
    void replaceTopByRoot();

    app_services::AppServices& m_services;
    zentrel_network::Clock& m_clock;
    // The 1 s wait of a sign-out may outlast the services (a test's); it then ends there.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

// The application's session callbacks, as the token store and the HTTP client are handed them: each runs
// the one of AppServices::sessionCallbacks().
void onTokenChecked();
QCoro::Task<> onTokenRemoved();
void onCaptchaRequired();
// Run by the HTTP client for custom-behaviour answers; the application does nothing with them.
void onCustomBehavior(const zentrel_network::CustomBehaviorModel& model);
void checkedTokenWhenReady();
std::optional<QString> storedAccessToken();
void removeStoredToken();
void removeStoredTokenIfCurrent(const QString& sentAccessToken);

} // namespace orvanta::configs
