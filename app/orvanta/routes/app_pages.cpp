/*
 * Builds the application's route tree as plain RouteDefinition values. Each entry pairs paths from
 * ResponsiveExtension::paths with a name, a QML source under the qrc Orvanta modules, a title and
 * a list of guards. Two guards are made from the same token check, one requiring a token and one
 * refusing it, and they are shared by every route that lists them. The main screen is built first,
 * then placed among the root's children.
 */
#include "orvanta/routes/app_pages.h"

#include "orvanta/middleware/ensure_auth_middleware.h"
#include "orvanta/middleware/ensure_not_authed_middleware.h"
#include "orvanta/routes/responsive_extension_paths.h"
#include "orvanta/routes/routes.h"

namespace orvanta::routes {

namespace {

// Gives a page in the Routes folder, so "PlaceholderPage.qml" becomes
// "qrc:/qt/qml/Orvanta/Routes/PlaceholderPage.qml".
QUrl page(const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/Routes/") + QLatin1String(file));
}

// A page of a screen's own module: "qrc:/qt/qml/Orvanta/Screens/Main/DashboardPage.qml".
QUrl screen(const char* module, const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/Screens/") + QLatin1String(module) + QLatin1Char('/') +
                QLatin1String(file));
}
// The root view's address is written in full because it lives under Screens/Root, which page()
// does not reach.
const QUrl rootView(QStringLiteral("qrc:/qt/qml/Orvanta/Screens/Root/RootView.qml"));

// Pages whose screens have not been built yet show their route's title or name.
const QUrl placeholder = page("PlaceholderPage.qml");

} // namespace

std::vector<RouteDefinition> AppPages::routes(const TokenAvailable& tokenAvailable) {
    // Both guards wrap the same tokenAvailable, so one check decides both the login route and the
    // signed-in routes.
    const RouteGuard auth = orvanta::middleware::EnsureAuthMiddleware(tokenAvailable).guard();
    const RouteGuard notAuthed = orvanta::middleware::EnsureNotAuthedMiddleware(tokenAvailable).guard();

    RouteDefinition main{ResponsiveExtension::paths(Routes::main),
                         QStringLiteral("MainScreen"),
                         screen("Main", "MainScreen.qml"),
                         QString(),
                         {auth},
                         {}};
    // Dashboard, both course lists, wallet and pro-forma invoice require a token. Package details
    // and the profile placeholder carry no guard, so they open without one.
    main.children = {
        {ResponsiveExtension::paths(Routes::dashboard),
         QStringLiteral("DashboardPage"),
         screen("Main", "DashboardPage.qml"),
         QStringLiteral("داشبورد"),
         {auth},
         {}},
        {ResponsiveExtension::paths(Routes::myCourses),
         QStringLiteral("MyCoursesPage"),
         screen("Main", "MyCoursesPage.qml"),
         QStringLiteral("دوره های من"),
         {auth},
         {}},
        {ResponsiveExtension::paths(Routes::completedCourses),
         QStringLiteral("CompletedCoursesPage"),
         screen("Main", "CompletedCoursesPage.qml"),
         QStringLiteral("دوره های تکمیل شده"),
         {auth},
         {}},
        {ResponsiveExtension::paths(Routes::wallet),
         QStringLiteral("WalletPage"),
         screen("Wallet", "WalletPage.qml"),
         QStringLiteral("کیف پول"),
         {auth},
         {}},
        {ResponsiveExtension::paths(Routes::proformaInvoice),
         QStringLiteral("ProformaInvoicePage"),
         screen("ProformaInvoice", "ProformaInvoicePage.qml"),
         QStringLiteral("Proforma Invoice Page"),
         {auth},
         {}},
        {ResponsiveExtension::paths(Routes::packageDetails),
         QStringLiteral("PackageDetails"),
         screen("PackageDetails", "PackageDetails.qml"),
         QStringLiteral("جزییات بسته"),
         {},
         {}},
        {ResponsiveExtension::paths(Routes::profile),
         QStringLiteral("ProfileScreen"),
         placeholder,
         QString(),
         {},
         {}},
    };

    // The root alone takes Routes::root as it stands, not through ResponsiveExtension::paths.
    RouteDefinition root{Routes::root, QStringLiteral("RootView"), rootView, QString(), {}, {}};
    // main is copied into this list after its children were set, so any change made to main after
    // this point would not reach the tree.
    root.children = {
        {ResponsiveExtension::paths(Routes::splash),
         QStringLiteral("SplashScreen"),
         QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/Screens/Splash/SplashScreen.qml")),
         QString(),
         {},
         {}},
        {ResponsiveExtension::paths(Routes::login),
         QStringLiteral("LoginScreen"),
         QUrl(QStringLiteral("qrc:/qt/qml/Zentrel/AuthenticationFastResponsive/LoginScreen.qml")),
         QString(),
         {notAuthed},
         {}},
        main,
        {ResponsiveExtension::paths(Routes::purchaseInvoice),
         QStringLiteral("PurchaseInvoiceScreen"),
         screen("PurchaseInvoice", "PurchaseInvoiceScreen.qml"),
         QString(),
         {},
         {}},
        {ResponsiveExtension::paths(Routes::courseContent),
         QStringLiteral("CourseContentScreen"),
         QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/Screens/CourseContent/CourseContentScreen.qml")),
         QString(),
         {},
         {}},
    };
    // The tree has a single top-level entry, and every other route is reached through its
    // children.
    return {root};
}

} // namespace orvanta::routes
