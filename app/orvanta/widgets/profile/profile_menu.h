#pragma once

#include "orvanta/cubits/profile/profile_state.h"
#include "orvanta/widgets/profile/custom_popup_menu_item.h"
#include "responsive_tools/screen_type.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace zentrel_network {
class Clock;
}

namespace zentrel_widgets {
class DialogHost;
}
namespace orvanta::routes {
class Navigator;
} // namespace orvanta::routes

namespace orvanta::widgets::profile {

// What the header menu's button shows for the profile's state.
struct ProfileInfoView {
    Q_GADGET
    QML_VALUE_TYPE(profileInfoView)
    // Nothing while the profile loads. Once loaded, and also after a failed load (with an empty name),
    // so that the menu and its sign-out stay within reach.
    Q_PROPERTY(bool shown MEMBER shown CONSTANT)
    // The round avatar, on large and medium screens.
    Q_PROPERTY(bool showsAvatar MEMBER showsAvatar CONSTANT)
    // The full name of the loaded learner record; empty when absent.
    Q_PROPERTY(QString fullName MEMBER fullName CONSTANT)

public:
    bool shown = false;
    bool showsAvatar = false;
    QString fullName;

    [[nodiscard]] static ProfileInfoView of(const cubits::profile::ProfileState& state,
                                            responsive_tools::ScreenType::Value screenType);

    friend bool operator==(const ProfileInfoView&, const ProfileInfoView&) = default;
};

// The learner's menu at the end of the main screen's band: its button's content, its two entries, and
// the sign-out after the confirmation dialog.
class ProfileMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QAbstractItemModel* items READ items CONSTANT)
    Q_PROPERTY(QString exitQuestion READ exitQuestion CONSTANT)
    Q_PROPERTY(QString stayText READ stayText CONSTANT)
    Q_PROPERTY(QString exitText READ exitText CONSTANT)

public:
    struct Collaborators {
        orvanta::routes::Navigator& navigator;
        zentrel_widgets::DialogHost& dialogs;
        zentrel_network::Clock& clock;
        // removeToken of the token store.
        std::function<void()> removeToken;
    };

    explicit ProfileMenu(Collaborators collaborators, QObject* parent = nullptr);

    // The QML singleton, with the composition root's router, clock and token store.
    static ProfileMenu* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    [[nodiscard]] QAbstractItemModel* items() { return &m_items; }
    [[nodiscard]] static QString exitQuestion();
    [[nodiscard]] static QString stayText();
    [[nodiscard]] static QString exitText();

    Q_INVOKABLE static orvanta::widgets::profile::ProfileInfoView
    info(const orvanta::cubits::profile::ProfileState& state, responsive_tools::ScreenType::Value screenType);

    // An entry chosen: the profile page (a new page inside the main screen), or the sign-out dialog.
    Q_INVOKABLE void choose(int sampleItem);
    // The sign-out confirmation, which a tap outside closes.
    Q_INVOKABLE void profileExitAccountDialog();
    // "خارج می شوم", after the dialog has closed: starts removing the token without waiting for it,
    // waits 50 ms and replaces the top page by "/", which then shows the sign-in page. Returns at once.
    Q_INVOKABLE void exitAccount();
    // The same, to await.
    QCoro::Task<> signOut();

private:
    Collaborators m_collaborators;
    CustomPopupMenuItems m_items;
};

} // namespace orvanta::widgets::profile
