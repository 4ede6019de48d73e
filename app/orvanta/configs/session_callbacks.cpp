#include "session_callbacks.h"

#include "orvanta/configs/get_it.h"
#include "orvanta/middleware/token_available.h"
#include "orvanta/routes/navigator.h"

#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/clock.h"
#include "zentrel_network/type_registry.h"

#include <chrono>

namespace {

std::function<void()>& captchaDialogOpener() {
    static std::function<void()> open;
    return open;
}

void replaceTopByRoot() {
    if (orvanta::Navigator* navigator = orvanta::Navigator::app()) {
        navigator->replace(QStringLiteral("/"));
    }
}

std::shared_ptr<ZentrelAuthenticationToken> readyTokenStore() {
    zentrel::TypeRegistry& registry = zentrel::TypeRegistry::app();
    if (!registry.isReady<ZentrelAuthenticationToken>()) {
        return nullptr;
    }
    return registry.get<ZentrelAuthenticationToken>();
}

} // namespace

void onTokenChecked() {
    replaceTopByRoot();
    if (!orvanta::storedTokenAvailable()) {
        return;
    }
    getIt().get<ProfileCubit>()->getData();
    getIt().get<DashboardCubit>()->getData();
    getIt().get<orvanta::cubits::wallet::WalletCubit>()->getData();
}

QCoro::Task<> onTokenRemoved() {
    unRegister();
    co_await zentrel::Clock::app().sleep(std::chrono::seconds(1));
    replaceTopByRoot();
}

void onCaptchaRequired() {
    // The captcha dialog is opened by what the start-up set; before the sign-in screens exist nothing is.
    if (const auto& open = captchaDialogOpener()) {
        open();
    }
}

void onCustomBehavior(const CustomBehaviorModel&) {}

namespace orvanta {

void setCaptchaDialogOpener(std::function<void()> open) {
    captchaDialogOpener() = std::move(open);
}

void checkedTokenWhenReady() {
    zentrel::TypeRegistry::app().whenFinished<ZentrelAuthenticationToken>([] {
        if (auto store = readyTokenStore()) {
            store->checkedToken();
            return;
        }
        // The storage could not be opened: no sign-in can be stored, the root view shows the sign-in page.
        onTokenChecked();
    });
}

std::optional<QString> storedAccessToken() {
    if (auto store = readyTokenStore()) {
        if (auto model = store->getAccessTokenModel()) {
            return model->accessToken;
        }
    }
    return std::nullopt;
}

void removeStoredToken() {
    if (auto store = readyTokenStore()) {
        store->removeToken();
    }
}

void removeStoredTokenIfCurrent(const QString& sentAccessToken) {
    if (auto store = readyTokenStore()) {
        store->removeTokenIfCurrent(sentAccessToken);
    }
}

} // namespace orvanta
