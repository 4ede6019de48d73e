#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace zentrel_network {
struct CustomBehaviorModel;
}

namespace orvanta::configs {

// Run by the token store after a sign-in and when the splash completes: replaces the top page by "/"
// (the root view then chooses again) and, with a stored token, starts the loads of ProfileCubit,
// DashboardCubit and WalletCubit, none awaited.
void onTokenChecked();

// Run by the token store when the sign-in is removed: starts renewing the service locator, waits 1 s and
// replaces the top page by "/", which then shows the sign-in page.
QCoro::Task<> onTokenRemoved();

// Run by the HTTP client on every HTTP 499 answer: opens the captcha dialog, not awaited.
void onCaptchaRequired();

// Run by the HTTP client for custom-behaviour answers; the application does nothing with them.
void onCustomBehavior(const zentrel_network::CustomBehaviorModel& model);

// How onCaptchaRequired opens the captcha dialog; set by the start-up.
void setCaptchaDialogOpener(std::function<void()> open);

// Asks the token store to confirm the session once its storage is open (at once when it already is): the
// splash ends with this, so the root view never consults a store that is still opening.
void checkedTokenWhenReady();

// The token store as the HTTP client reaches it.
std::optional<QString> storedAccessToken();
void removeStoredToken();
// Signs out only when `sentAccessToken` is still the stored access token.
void removeStoredTokenIfCurrent(const QString& sentAccessToken);

} // namespace orvanta::configs
