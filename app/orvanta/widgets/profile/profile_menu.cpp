/*
 * Connects the header menu to navigation and sign-out. create, with the signature QML uses for
 * factories, gathers the navigator, the router's dialogs, the clock and a token-removal callback
 * from AppServices. Choosing the profile entry navigates to the profile route. Choosing exit opens
 * the confirmation dialog. Sign-out removes the stored token, waits 50 ms on the clock, then
 * replaces the current route with the root. ProfileInfoView::of separately maps the profile state
 * to what the header shows.
 */
#include "orvanta/widgets/profile/profile_menu.h"

#include "orvanta/widgets/profile/logging.h"

#include "app_services/app_services.h"

#include "orvanta/configs/session_callbacks.h"
#include "orvanta/routes/navigator.h"
#include "orvanta/routes/router.h"
#include "orvanta/routes/routes.h"
#include "zentrel_network/clock.h"
#include "zentrel_widgets/dialog_host.h"

#include <QPointer>
#include <QUrl>

#include <chrono>

namespace orvanta::widgets::profile {

namespace {
const QUrl kExitDialog(QStringLiteral("qrc:/qt/qml/Orvanta/Widgets/Profile/ProfileExitAccountDialog.qml"));
} // namespace

ProfileInfoView ProfileInfoView::of(const cubits::profile::ProfileState& state,
                                    responsive_tools::ScreenType::Value screenType) {
    using cubits::profile::Status;
    ProfileInfoView view;
    // The header is shown once loading ends in either success or failure. The avatar is also
    // hidden on small screens. The name is filled only from a loaded state whose model, data and
    // people info are all present; otherwise it stays empty.
    view.shown = state.status == Status::loaded || state.status == Status::failure;
    view.showsAvatar = view.shown && screenType != responsive_tools::ScreenType::small;
    if (state.status == Status::loaded && state.profileModel && state.profileModel->data &&
        state.profileModel->data->peopleInfo) {
        view.fullName = state.profileModel->data->peopleInfo->fullName.value_or(QString());
    }
    return view;
}

ProfileMenu::ProfileMenu(Collaborators collaborators, QObject* parent)
    : QObject(parent)
    , m_collaborators(std::move(collaborators)) {}

ProfileMenu* ProfileMenu::create(QQmlEngine*, QJSEngine*) {
    app_services::AppServices& services = app_services::AppServices::instance();
    orvanta::routes::Router* router = services.router();
    orvanta::routes::Navigator* navigator = services.navigator();
    // Without a router or navigator, QML gets no object; the warning is the only trace.
    if (!router || !navigator) {
        qCWarning(lcWidgetsProfile, "profile menu: no router to navigate with");
        return nullptr;
    }
    // The token is removed through the session callbacks when sign-out runs, not looked up now.
    return new ProfileMenu({*navigator, router->dialogs(), services.clock(), [&services] {
                                services.sessionCallbacks().removeStoredToken();
                            }});
}

QString ProfileMenu::exitQuestion() {
    return QStringLiteral("آیا می خواهید از حساب کاربری خود خارج شوید ؟");
}

QString ProfileMenu::stayText() {
    return QStringLiteral("خیر");
}

QString ProfileMenu::exitText() {
    return QStringLiteral("خارج می شوم");
}

ProfileInfoView ProfileMenu::info(const cubits::profile::ProfileState& state,
                                  responsive_tools::ScreenType::Value screenType) {
    return ProfileInfoView::of(state, screenType);
}

void ProfileMenu::choose(int sampleItem) {
    // An int outside the enum's values matches no case and does nothing.
    switch (SampleItem(sampleItem)) {
    case SampleItem::profile:
        m_collaborators.navigator.toNamed(orvanta::routes::Routes::profile);
        return;
    case SampleItem::exit:
        profileExitAccountDialog();
        return;
    }
}

void ProfileMenu::profileExitAccountDialog() {
    m_collaborators.dialogs.open(kExitDialog, {}, true);
}

void ProfileMenu::exitAccount() {
    // The task is not awaited, so exitAccount returns while signOut waits on the clock.
    signOut();
}

QCoro::Task<> ProfileMenu::signOut() {
    using namespace std::chrono_literals;
    // Guards the wait: if the menu is deleted meanwhile, the navigation after it is skipped.
    QPointer<ProfileMenu> self(this);
    // An empty callback skips token removal and still navigates.
    if (m_collaborators.removeToken) {
        m_collaborators.removeToken();
    }
    co_await m_collaborators.clock.sleep(50ms);
    if (!self) {
        co_return;
    }
    m_collaborators.navigator.replace(orvanta::routes::Routes::root);
}

} // namespace orvanta::widgets::profile
