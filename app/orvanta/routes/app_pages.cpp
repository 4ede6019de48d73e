#include "app_pages.h"

#include "orvanta/middleware/ensure_auth_middleware.h"
#include "orvanta/middleware/ensure_not_authed_middleware.h"
#include "orvanta/routes/responsive_extension_paths.h"
#include "orvanta/routes/routes.h"

namespace {

QUrl page(const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/Routes/") + QLatin1String(file));
}

// Pages whose screens have not been built yet show their route's title or name.
const QUrl placeholder = page("PlaceholderPage.qml");

} // namespace

std::vector<orvanta::RouteDefinition> AppPages::routes(const TokenAvailable& tokenAvailable) {
    using orvanta::ResponsiveExtension;
    const orvanta::RouteGuard auth = EnsureAuthMiddleware(tokenAvailable).guard();
    const orvanta::RouteGuard notAuthed = EnsureNotAuthedMiddleware(tokenAvailable).guard();

    orvanta::RouteDefinition main{ResponsiveExtension::paths(Routes::main),
                                  QStringLiteral("MainScreen"),
                                  page("MainScreenPlaceholder.qml"),
                                  QString(),
                                  {auth},
                                  {}};
    main.children = {
        {ResponsiveExtension::paths(Routes::dashboard),
         QStringLiteral("DashboardPage"),
         placeholder,
         QStringLiteral("داشبورد"),
         {auth},
         {}},
        {ResponsiveExtension::paths(Routes::myCourses),
         QStringLiteral("MyCoursesPage"),
         placeholder,
         QStringLiteral("دوره های من"),
         {auth},
         {}},
        {ResponsiveExtension::paths(Routes::completedCourses),
         QStringLiteral("CompletedCoursesPage"),
         placeholder,
         QStringLiteral("دوره های تکمیل شده"),
         {auth},
         {}},
        {ResponsiveExtension::paths(Routes::wallet),
         QStringLiteral("WalletPage"),
         placeholder,
         QStringLiteral("کیف پول"),
         {auth},
         {}},
        {ResponsiveExtension::paths(Routes::proformaInvoice),
         QStringLiteral("ProformaInvoicePage"),
         placeholder,
         QStringLiteral("Proforma Invoice Page"),
         {auth},
         {}},
        {ResponsiveExtension::paths(Routes::packageDetails),
         QStringLiteral("PackageDetails"),
         placeholder,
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

    orvanta::RouteDefinition root{
        Routes::root, QStringLiteral("RootView"), page("RootView.qml"), QString(), {}, {}};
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
         placeholder,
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
    return {root};
}
