// The router over the application's route table and over small trees that show its rules.
#include "orvanta/routes/app_pages.h"
#include "orvanta/routes/responsive_extension_paths.h"
#include "orvanta/routes/router.h"
#include "orvanta/routes/routes.h"
#include "zentrel_widgets/dialog_host.h"

#include "task_helpers.h"

#include <QtTest>

using namespace orvanta::routes;

using orvanta::routes::RouteDefinition;
using orvanta::routes::RouteGuard;
using orvanta::routes::Router;

namespace {

// Collects the location of each stack entry from bottom to top, so an assertion compares the whole
// history at once, with the root "/" first.
QStringList locations(const Router& router) {
    QStringList out;
    for (const orvanta::routes::RouteEntry& entry : router.stack()) {
        out.append(entry.location);
    }
    return out;
}

// Builds a minimal route definition from a path alone. The path fills both of the first two
// fields, the URL and string are left empty, and guards and children are optional, so small test
// trees can be written as nested calls.
RouteDefinition page(const QString& path, std::vector<RouteGuard> guards = {},
                     std::vector<RouteDefinition> children = {}) {
    return RouteDefinition{path, path, QUrl(), QString(), std::move(guards), std::move(children)};
}

} // namespace

// Checks the router twice over: against the application's own table from AppPages, and against
// small hand-built trees that isolate guard order, redirects and loops.
class TestRouter : public QObject {
    Q_OBJECT

private:
    // Sign-in state read by the table's guards. The lambda in appRouter reads it on every call
    // rather than copying it. One test object runs every test function, so the value carries over
    // between them, and each test that depends on it sets it first.
    bool m_token = false;
    // Each call gives a fresh router whose stack holds only "/", so one test's navigation never
    // leaks into the next.
    std::unique_ptr<Router> appRouter() {
        return std::make_unique<Router>(AppPages::routes([this] { return m_token; }));
    }

private slots:
    // Each row gives a concrete path, the pattern it must match, the leaf page name, the title,
    // the extracted parameters and the guard count of the leaf route. Parameter values stay
    // strings: "/main/proforma_invoice/12/true" yields id "12" and isInstallment "true".
    void routeTable_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<int>("guards");
        // clang-format off
        QTest::newRow("/") << "/" << "/" << "RootView" << "" << QVariantMap() << 0;
        QTest::newRow("/splash") << "/splash" << "/splash" << "SplashScreen" << "" << QVariantMap() << 0;
        QTest::newRow("/login") << "/login" << "/login" << "LoginScreen" << "" << QVariantMap() << 1;
        QTest::newRow("/main") << "/main" << "/main" << "MainScreen" << "" << QVariantMap() << 1;
        QTest::newRow("/main/dashboard") << "/main/dashboard"
                                         << "/main/dashboard"
                                         << "DashboardPage"
                                         << "داشبورد" << QVariantMap() << 2;
        QTest::newRow("/main/my_courses") << "/main/my_courses"
                                          << "/main/my_courses"
                                          << "MyCoursesPage"
                                          << "دوره های من" << QVariantMap() << 2;
        QTest::newRow("/main/completed_courses") << "/main/completed_courses"
                                                 << "/main/completed_courses"
                                                 << "CompletedCoursesPage"
                                                 << "دوره های تکمیل شده" << QVariantMap() << 2;
        QTest::newRow("/main/wallet") << "/main/wallet"
                                      << "/main/wallet"
                                      << "WalletPage"
                                      << "کیف پول" << QVariantMap() << 2;
        QTest::newRow("proforma invoice")
            << "/main/proforma_invoice/12/true"
            << "/main/proforma_invoice/:id/:isInstallment"
            << "ProformaInvoicePage"
            << "Proforma Invoice Page" << QVariantMap{{"id", "12"}, {"isInstallment", "true"}} << 2;
        QTest::newRow("package details") << "/main/package_details/7"
                                         << "/main/package_details/:package_id"
                                         << "PackageDetails"
                                         << "جزییات بسته" << QVariantMap{{"package_id", "7"}} << 1;
        QTest::newRow("/main/profile") << "/main/profile"
                                       << "/main/profile"
                                       << "ProfileScreen"
                                       << "" << QVariantMap() << 1;
        QTest::newRow("/purchase_invoice") << "/purchase_invoice"
                                           << "/purchase_invoice"
                                           << "PurchaseInvoiceScreen"
                                           << "" << QVariantMap() << 0;
        QTest::newRow("course content") << "/course_content/5"
                                        << "/course_content/:course_content_id"
                                        << "CourseContentScreen"
                                        << "" << QVariantMap{{"course_content_id", "5"}} << 0;
        // clang-format on
    }
    // Only resolves the path and does not navigate, so no guard runs here; guards are merely
    // counted.
    void routeTable() {
        QFETCH(QString, path);
        QFETCH(QString, pattern);
        QFETCH(QString, pageName);
        QFETCH(QString, title);
        QFETCH(QVariantMap, parameters);
        QFETCH(int, guards);
        auto router = appRouter();
        const std::optional<orvanta::routes::RouteEntry> entry = router->match(path);
        QVERIFY(entry);
        QCOMPARE(entry->location, path);
        QCOMPARE(entry->pattern, pattern);
        // chain.back() is the deepest definition along the matched chain, so the name, guards and
        // page checked are the leaf's, not its parents'.
        QCOMPARE(entry->chain.back()->pageName, pageName);
        QCOMPARE(entry->title, title);
        QCOMPARE(entry->parameters, parameters);
        QCOMPARE(int(entry->chain.back()->guards.size()), guards);
        // Every table route must carry a page URL that can be loaded.
        QVERIFY(entry->chain.back()->page.isValid());
    }

    // Matching is exact: an unknown first segment, a parameter with no value, a trailing extra
    // segment or one missing parameter each fail.
    void unknownPathsMatchNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("unknown") << "/nowhere";
        QTest::newRow("missing value") << "/course_content";
        QTest::newRow("extra segment") << "/main/wallet/3";
        QTest::newRow("proforma without installment") << "/main/proforma_invoice/12";
    }
    // All three entry points refuse an unmatched path. toNamed and replace report the failure and
    // leave the stack at the root alone.
    void unknownPathsMatchNothing() {
        QFETCH(QString, path);
        auto router = appRouter();
        QVERIFY(!router->match(path));
        QVERIFY(!router->toNamed(path));
        QVERIFY(!router->replace(path));
        QCOMPARE(locations(*router), QStringList({"/"}));
    }

    // Signed in, the login guard cancels, so the stack is unchanged. Signed out, the guarded main
    // routes redirect to "/login", and the redirected location is pushed instead of the one asked
    // for. Unguarded routes pass either way.
    void guardsOfTheTable_data() {
        QTest::addColumn<bool>("token");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("stack");
        // clang-format off
        QTest::newRow("login signed in: cancelled") << true << "/login" << QStringList({"/"});
        QTest::newRow("login signed out") << false << "/login" << QStringList({"/", "/login"});
        QTest::newRow("wallet signed out") << false << "/main/wallet" << QStringList({"/", "/login"});
        QTest::newRow("wallet signed in") << true << "/main/wallet" << QStringList({"/", "/main/wallet"});
        QTest::newRow("profile signed out") << false << "/main/profile" << QStringList({"/", "/login"});
        QTest::newRow("package signed out") << false << "/main/package_details/7" << QStringList({"/", "/login"});
        QTest::newRow("package signed in")
            << true << "/main/package_details/7" << QStringList({"/", "/main/package_details/7"});
        QTest::newRow("course content unguarded")
            << false << "/course_content/5" << QStringList({"/", "/course_content/5"});
        QTest::newRow("purchase invoice unguarded")
            << false << "/purchase_invoice" << QStringList({"/", "/purchase_invoice"});
        // clang-format on
    }
    // Guards take effect through toNamed. The outcome is checked both as the full stack and as
    // location(), which must equal the top entry.
    void guardsOfTheTable() {
        QFETCH(bool, token);
        QFETCH(QString, path);
        QFETCH(QStringList, stack);
        m_token = token;
        auto router = appRouter();
        router->toNamed(path);
        QCOMPARE(locations(*router), stack);
        QCOMPARE(router->location(), stack.last());
    }

    void guardsRunInOrderAndRedirectsRestart() {
        QStringList ran;
        // A guard that logs "name path", then either passes the path through unchanged, which lets
        // navigation go on, or returns another path, which is a redirect.
        const auto recording = [&ran](const QString& name,
                                      std::optional<QString> redirect = {}) -> RouteGuard {
            return [&ran, name, redirect](const QString& path) -> std::optional<QString> {
                ran.append(name + QLatin1Char(' ') + path);
                return redirect ? *redirect : path;
            };
        };
        // Returning nothing cancels the navigation, and the guards listed after it on the same
        // route never run.
        const RouteGuard cancel = [&ran](const QString& path) -> std::optional<QString> {
            ran.append(QStringLiteral("cancel ") + path);
            return std::nullopt;
        };
        // Trace for "/a/b": b1 passes and b2 redirects to "/c", so neither b3 nor the parent's
        // guard "a" runs. The guard of "/c" then runs on "/c" and passes.
        Router router(
            {page(QStringLiteral("/"), {},
                  {page(QStringLiteral("/a"), {recording(QStringLiteral("a"))},
                        {page(QStringLiteral("/b"), {recording(QStringLiteral("b1")),
                                                     recording(QStringLiteral("b2"), QStringLiteral("/c")),
                                                     recording(QStringLiteral("b3"))})}),
                   page(QStringLiteral("/c"), {recording(QStringLiteral("c"))}),
                   page(QStringLiteral("/d"), {cancel, recording(QStringLiteral("d"))})})});
        QVERIFY(router.toNamed(QStringLiteral("/a/b")));
        // Its own guards first, then its parent's; the redirect stops the rest and runs the new route's.
        QCOMPARE(ran, QStringList({"b1 /a/b", "b2 /a/b", "c /c"}));
        // The redirect target takes the place of the requested route; "/a/b" is never pushed.
        QCOMPARE(locations(router), QStringList({"/", "/c"}));
        ran.clear();
        // A cancelled navigation returns false and leaves the stack exactly as it was.
        QVERIFY(!router.toNamed(QStringLiteral("/d")));
        QCOMPARE(ran, QStringList({"cancel /d"}));
        QCOMPARE(locations(router), QStringList({"/", "/c"}));
        ran.clear();
        // Navigating to the parent runs only its own guard, never those of its children.
        QVERIFY(router.toNamed(QStringLiteral("/a")));
        QCOMPARE(ran, QStringList({"a /a"}));
    }

    // "/a" redirects to "/b" and "/b" back to "/a". The router must give up, log the warning and
    // cancel. ignoreMessage also makes the test fail if that exact warning never appears.
    void redirectLoopIsCancelled() {
        const auto to = [](const QString& target) -> RouteGuard {
            return [target](const QString&) -> std::optional<QString> {
                return target;
            };
        };
        Router router({page(QStringLiteral("/"), {},
                            {page(QStringLiteral("/a"), {to(QStringLiteral("/b"))}),
                             page(QStringLiteral("/b"), {to(QStringLiteral("/a"))})})});
        QTest::ignoreMessage(QtWarningMsg,
                             "router: route guards keep redirecting; the navigation is cancelled");
        QVERIFY(!router.toNamed(QStringLiteral("/a")));
        QCOMPARE(locations(router), QStringList({"/"}));
    }

    // Trace: after three pushes the stack is "/", wallet, package 7, package 8. Pushing wallet
    // again drops its older entry and appends it. Each replace swaps only the top entry, and a
    // replace that lands on a location already lower in the stack also removes that older entry.
    // Each of the nine operations from wallet onward emits changed once, so 3+1+2+2+1 gives 9.
    void stackRules() {
        m_token = true;
        auto router = appRouter();
        QSignalSpy changes(router.get(), &Router::changed);
        QCOMPARE(router->location(), QStringLiteral("/"));
        // back on the only page does nothing and emits no changed signal.
        router->back(); // the only page stays
        QCOMPARE(locations(*router), QStringList({"/"}));
        QCOMPARE(changes.count(), 0);

        router->toNamed(Routes::wallet);
        router->toNamed(Routes::packageDetailsById(7));
        router->toNamed(Routes::packageDetailsById(8));
        // Each entry keeps its own values.
        QCOMPARE(router->stack()[2].parameters.value("package_id"), QVariant("7"));
        QCOMPARE(router->stack()[3].parameters.value("package_id"), QVariant("8"));
        // The same route is never twice in the stack: the older entry goes.
        router->toNamed(Routes::wallet);
        QCOMPARE(locations(*router),
                 QStringList({"/", "/main/package_details/7", "/main/package_details/8", "/main/wallet"}));
        router->replace(Routes::courseContentById(5));
        QCOMPARE(locations(*router), QStringList({"/", "/main/package_details/7", "/main/package_details/8",
                                                  "/course_content/5"}));
        router->replace(Routes::packageDetailsById(7));
        QCOMPARE(locations(*router),
                 QStringList({"/", "/main/package_details/8", "/main/package_details/7"}));
        router->back();
        QCOMPARE(router->location(), QStringLiteral("/main/package_details/8"));
        // Replacing the root builds a new entry with a fresh id rather than reusing the old one,
        // which this id proves.
        const quint64 rootId = router->stack().front().id;
        router->back();
        router->replace(QStringLiteral("/"));
        QCOMPARE(locations(*router), QStringList({"/"}));
        QVERIFY(router->stack().front().id != rootId);
        QCOMPARE(changes.count(), 9);
    }

    // A guard that cancels a replace must leave the top page in place rather than removing it
    // first.
    void cancelledReplacementKeepsTheTopPage() {
        m_token = true;
        auto router = appRouter();
        QVERIFY(!router->replace(Routes::login));
        QCOMPARE(locations(*router), QStringList({"/"}));
    }

    // setInitialRoute gives an anchor a callback, and pageBelow returns the page shown under that
    // anchor for the given entry, or null. With only "/" on the stack, the outlet of "/" follows
    // the callback. "/main" shows its own initial route only once "/main" is itself shown. A
    // pushed route deeper in the tree fills every outlet along its chain. A top-level route
    // empties the "/main" outlet.
    void outletsFollowTheirAnchorsAndInitialRoutes() {
        m_token = true;
        auto router = appRouter();
        QString init = QStringLiteral("/splash");
        router->setInitialRoute(QStringLiteral("/"), [&init] { return init; });
        router->setInitialRoute(QStringLiteral("/main"), [] { return QStringLiteral("/main/dashboard"); });
        // Returns the key of the page below the anchor for the top entry, or "-" when there is
        // none.
        const auto below = [&](const QString& anchor) {
            auto page = router->pageBelow(router->stack().back(), anchor);
            return page ? page->key : QStringLiteral("-");
        };
        QCOMPARE(below("/"), QStringLiteral("/splash"));
        QCOMPARE(below("/main"), QStringLiteral("-"));
        init = QStringLiteral("/main"); // asked anew each time
        QCOMPARE(below("/"), QStringLiteral("/main"));
        QCOMPARE(below("/main"), QStringLiteral("/main/dashboard"));
        router->toNamed(Routes::packageDetailsById(7));
        QCOMPARE(below("/"), QStringLiteral("/main"));
        QCOMPARE(below("/main"), QStringLiteral("/main/package_details/7"));
        // The page found below "/main" carries the values of the entry that produced it, not those
        // of the pattern.
        QCOMPARE(router->pageBelow(router->stack().back(), QStringLiteral("/main"))
                     ->entry.parameters.value("package_id"),
                 QVariant("7"));
        router->toNamed(Routes::courseContentById(5));
        QCOMPARE(below("/"), QStringLiteral("/course_content/5"));
        QCOMPARE(below("/main"), QStringLiteral("-"));
    }

    // Builders format values into route paths: a bool becomes "true" or "false", and a text id is
    // percent-encoded, so "a/b" becomes "a%2Fb" and stays one segment. ResponsiveExtension::paths
    // drops the "/main" prefix of a child route. It returns a single-segment path, a path whose
    // later segments are all parameters, and the empty string unchanged.
    void pathBuilders_data() {
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("proforma instalment")
            << Routes::proformaInvoiceById(12, true) << "/main/proforma_invoice/12/true";
        QTest::newRow("proforma") << Routes::proformaInvoiceById(3, false) << "/main/proforma_invoice/3/false";
        QTest::newRow("package") << Routes::packageDetailsById(7) << "/main/package_details/7";
        QTest::newRow("course by number") << Routes::courseContentById(5) << "/course_content/5";
        QTest::newRow("course by text")
            << Routes::courseContentById(QStringLiteral("a/b")) << "/course_content/a%2Fb";
        QTest::newRow("paths of a child") << orvanta::routes::ResponsiveExtension::paths("/main/dashboard") << "/dashboard";
        QTest::newRow("paths with values")
            << orvanta::routes::ResponsiveExtension::paths("/main/proforma_invoice/:id/:isInstallment")
            << "/proforma_invoice/:id/:isInstallment";
        QTest::newRow("paths of a top route") << orvanta::routes::ResponsiveExtension::paths("/splash") << "/splash";
        QTest::newRow("paths of values only") << orvanta::routes::ResponsiveExtension::paths("/a/:b/:c") << "/a/:b/:c";
        QTest::newRow("paths of nothing") << orvanta::routes::ResponsiveExtension::paths("") << "";
        // clang-format on
    }
    void pathBuilders() {
        QFETCH(QString, built);
        QFETCH(QString, expected);
        QCOMPARE(built, expected);
    }

    // A wait for a dialog ends with that dialog's own result, and with nothing when the host goes
    // first; a wait left behind would never end.
    void waitForADialog_data() {
        QTest::addColumn<bool>("hostGoes");
        QTest::newRow("the dialog reports") << false;
        QTest::newRow("the host goes first") << true;
    }
    // whenClosed returns an awaitable bound to one dialog object. The close of any other object
    // must not complete it.
    void waitForADialog() {
        QFETCH(bool, hostGoes);
        auto host = std::make_unique<zentrel_widgets::DialogHost>();
        QObject dialog;
        QObject other;
        auto waiting = host->whenClosed(&dialog);
        emit host->dialogClosed(&other, QStringLiteral("other"));
        QVERIFY(!waiting.isReady());
        if (hostGoes) {
            // Destroying the host must end the wait with an invalid QVariant instead of leaving it
            // pending.
            host.reset();
        } else {
            emit host->dialogClosed(&dialog, QStringLiteral("chosen"));
        }
        QVERIFY(waiting.isReady());
        QCOMPARE(testing_support::finish(waiting),
                 hostGoes ? QVariant() : QVariant(QStringLiteral("chosen")));
    }

    // The encoded "a%2Fb" matches the one-parameter course route, and the stored parameter is
    // decoded back to "a/b".
    void valueWithSlashStaysOneParameter() {
        auto router = appRouter();
        QVERIFY(router->toNamed(Routes::courseContentById(QStringLiteral("a/b"))));
        QCOMPARE(router->stack().back().parameters.value("course_content_id"), QVariant("a/b"));
    }
};

QTEST_GUILESS_MAIN(TestRouter)
#include "tst_router.moc"
