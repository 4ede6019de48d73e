#pragma once

#include "orvanta/screens/main/course_card.h"
#include "orvanta/screens/main/package_card.h"
#include "orvanta/screens/main/shell_place.h"
#include "orvanta/screens/main/tabs_info.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace orvanta::routes {
class Navigator;
class ScaffoldKey;
} // namespace orvanta::routes

namespace orvanta::screens::main {

// The main screen's navigation: where the band and the drawer say the learner is, the pages the tabs,
// the drawer and the cards open, and the drawer through the main page frame's key.
class MainShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // getTabsItems(): the tab bar's and the drawer's entries.
    Q_PROPERTY(orvanta::screens::main::TabsModel* tabs READ tabs CONSTANT)

public:
    MainShell(orvanta::routes::Navigator& navigator, orvanta::routes::ScaffoldKey& mainScaffoldKey,
              QObject* parent = nullptr);

    // The QML singleton, with the application's router and the main page frame's key.
    static MainShell* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    [[nodiscard]] TabsModel* tabs() { return &m_tabs; }

    Q_INVOKABLE static orvanta::screens::main::ShellPlace
    place(const QString& location, responsive_tools::ScreenType::Value screenType);

    // Index 0 opens "/main/dashboard", 1 "/main/wallet"; any other does nothing.
    Q_INVOKABLE void switchPages(int index);
    // The band's menu button.
    Q_INVOKABLE void openDrawer();
    // A drawer row: closes the drawer first, then switchPages, also when its page is already showing.
    Q_INVOKABLE void drawerRowTapped(int index);
    Q_INVOKABLE void closeDrawer();
    // A course card's tap: its course content, unless the card opens nothing.
    Q_INVOKABLE void openCourse(const orvanta::screens::main::CourseCard& card);
    // A package card's "مشاهده بسته": its details, unless the card opens nothing.
    Q_INVOKABLE void openPackage(const orvanta::screens::main::PackageCard& card);
    // The my-courses page's sample card: the course content route's own pattern, as it stands.
    Q_INVOKABLE void openSampleCourse();

private:
    orvanta::routes::Navigator& m_navigator;
    orvanta::routes::ScaffoldKey& m_mainScaffoldKey;
    TabsModel m_tabs;
};

} // namespace orvanta::screens::main
