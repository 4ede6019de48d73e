/*
 * Carries out the main screen's navigation requests through the router and the main page frame's
 * key, both held by reference. create builds the QML singleton from the application services.
 * Every tab, drawer and card request ends either in a named route on that router or in a drawer
 * call on the key.
 */
#include "orvanta/screens/main/main_shell.h"

#include "orvanta/screens/main/logging.h"

#include "app_services/app_services.h"

#include "orvanta/routes/navigator.h"
#include "orvanta/routes/routes.h"
#include "orvanta/routes/scaffold_key.h"

#include <QQmlEngine>

namespace orvanta::screens::main {

MainShell::MainShell(orvanta::routes::Navigator& navigator, orvanta::routes::ScaffoldKey& mainScaffoldKey,
                     QObject* parent)
    : QObject(parent)
    , m_navigator(navigator)
    , m_mainScaffoldKey(mainScaffoldKey) {}

MainShell* MainShell::create(QQmlEngine*, QJSEngine*) {
    app_services::AppServices& services = app_services::AppServices::instance();
    orvanta::routes::Navigator* navigator = services.navigator();
    // The shell keeps the router as a reference, so without one no singleton is made: a warning is
    // logged and QML receives null.
    if (!navigator) {
        qCWarning(lcScreensMain, "main screen: no router to navigate with");
        return nullptr;
    }
    return new MainShell(*navigator, services.mainScaffoldKey());
}

ShellPlace MainShell::place(const QString& location, responsive_tools::ScreenType::Value screenType) {
    return ShellPlace::of(location, screenType);
}

void MainShell::switchPages(int index) {
    if (index == 0) {
        m_navigator.toNamed(orvanta::routes::Routes::dashboard);
    } else if (index == 1) {
        m_navigator.toNamed(orvanta::routes::Routes::wallet);
    }
}

void MainShell::openDrawer() {
    m_mainScaffoldKey.openDrawer();
}

void MainShell::closeDrawer() {
    m_mainScaffoldKey.closeDrawer();
}

void MainShell::drawerRowTapped(int index) {
    // The drawer is closed before navigating, so it closes even when the index matches no page.
    m_mainScaffoldKey.closeDrawer();
    switchPages(index);
}

void MainShell::openCourse(const CourseCard& card) {
    if (card.opens) {
        m_navigator.toNamed(card.target);
    }
}

void MainShell::openPackage(const PackageCard& card) {
    if (card.opens) {
        m_navigator.toNamed(card.target);
    }
}

void MainShell::openSampleCourse() {
    m_navigator.toNamed(orvanta::routes::Routes::courseContent);
}

} // namespace orvanta::screens::main
