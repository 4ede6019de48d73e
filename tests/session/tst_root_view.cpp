// The root element in a window under Xvfb: what the outlets show along the session, which page
// instances they keep, and the dialogs over them.
#include "app_services/app_services.h"
#include "fake_clock.h"
#include "jwt_fixture.h"
#include "qml_test_support.h"
#include "qml_warnings.h"
#include "screenshot.h"
#include "task_helpers.h"

#include "orvanta/configs/get_it.h"
#include "orvanta/configs/session_callbacks.h"
#include "orvanta/main_screen_managment.h"
#include "orvanta/routes/back_action.h"
#include "orvanta/routes/router.h"
#include "orvanta/routes/router_outlet.h"
#include "orvanta/screens/root/root_view.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_barbarian/barbarian.h"
#include "zentrel_barbarian/memory_settings_store.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_snakebar/toast_center.h"
#include "zentrel_widgets/back_press_action.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace app_services;
using namespace orvanta;
using namespace orvanta::configs;
using namespace orvanta::routes;
using namespace orvanta::screens::root;
using namespace zentrel_authentication_token;
using namespace zentrel_barbarian;
using namespace zentrel_network;
using namespace zentrel_snakebar;
using namespace zentrel_widgets;

using namespace std::chrono_literals;
using orvanta::routes::Router;
using orvanta::routes::RouterOutlet;
using zentrel_network::TypeRegistry;

namespace {

// Test QML files come from the data directory that the build passes in as a macro.
QUrl dataFile(const char* name) {
    return QUrl::fromLocalFile(QStringLiteral(LUMORA_TEST_DATA_DIR "/") + QLatin1String(name));
}

// Objects released with deleteLater are destroyed only when DeferredDelete events are sent. Tests
// call this before checking that a QPointer has become null.
void runDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Each test function gets a fresh fake clock, QML engine and window. cleanup drops them in a fixed
// order.
class TestRootView : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing_support::ScopedFakeClock> m_time;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Read by the callback given to setSplashCompleted, so the test decides when the splash counts
    // as done.
    bool m_splashCompleted = false;

    // The fixed 1280×720 size keeps screenshots comparable. Waiting for exposure makes sure the
    // scene has been laid out before the checks.
    void showWindow() {
        m_window->resize(1280, 720);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // A right-to-left scene in the window with one outlet, "Outlet", on the application's router.
    std::unique_ptr<QQuickItem> outletScene() {
        // The inline text gets a qrc base URL to resolve against. The outlet takes its router from
        // AppServices, so callers set the router before building the scene. Mirroring is on so
        // that pages can be checked for layoutMirrored.
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nimport Orvanta.Routes\nItem { anchors.fill: parent; "
                          "LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true; "
                          "RouterOutlet { objectName: \"Outlet\"; anchors.fill: parent } }",
                          QUrl(QStringLiteral("qrc:/test/Outlet.qml")));
        // component.create gives the new object to the caller, and the unique_ptr takes ownership.
        // On failure the errors are logged and nullptr is returned.
        std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem*>(component.create()));
        if (!scene) {
            qWarning().noquote() << component.errorString();
            return nullptr;
        }
        // setParentItem makes the scene a visual child only, not a QObject child, so the
        // unique_ptr stays its sole owner.
        scene->setParentItem(m_window->contentItem());
        return scene;
    }
    template <class T = QQuickItem> T* find(const char* name) {
        // findChild searches all QObject descendants of the content item by objectName, not just
        // its direct children.
        return m_window->contentItem()->findChild<T*>(QString::fromLatin1(name));
    }
    QString shownBy(const char* outlet) {
        auto* found = find<RouterOutlet>(outlet);
        // "-" stands for a missing outlet or an outlet with no page, so a failing QCOMPARE shows
        // readable text.
        return found && found->currentPage() ? found->currentPage()->objectName() : QStringLiteral("-");
    }

private slots:
    void init() {
        m_time = std::make_unique<testing_support::ScopedFakeClock>();
        m_engine = testing_support::createQmlEngine();
        // The bars' and the toasts' tinted pictures come from the application's assets.
        app_services::AppServices::instance().setAssetsPath(QStringLiteral(LUMORA_ASSETS_DIR));
        m_window = std::make_unique<QQuickWindow>();
        m_splashCompleted = false;
    }
    void cleanup() {
        // The window goes before the engine that created its items. Posted deletions are then run
        // while the fake clock still exists.
        m_window.reset();
        m_engine.reset();
        runDeferredDeletes();
        m_time.reset();
    }

    void startsAtSplashAndFollowsTheSession() {
        // What main does, with a storage that opens after 200 ms.
        zentrel_barbarian::Barbarian::setStoreOpener(
            []() -> QCoro::Task<std::shared_ptr<zentrel_barbarian::SettingsStore>> {
                co_await app_services::AppServices::instance().clock().sleep(200ms);
                co_return std::make_shared<zentrel_barbarian::MemorySettingsStore>();
            });
        // The token service is registered with the two session callbacks, which drive the root
        // outlet's page changes below.
        app_services::AppServices::instance()
            .typeRegistry()
            .registerPending<zentrel_authentication_token::ZentrelAuthenticationToken>(
                ZentrelAuthenticationToken::createInstance(orvanta::configs::onTokenChecked,
                                                           orvanta::configs::onTokenRemoved));
        auto reset = orvanta::configs::getIt().reset();
        orvanta::configs::initializeGetIt();
        // The splash stays incomplete until the test sets m_splashCompleted.
        app_services::AppServices::instance().setSplashCompleted([this] { return m_splashCompleted; });

        orvanta::MainScreenManagement root(m_engine.get(), m_window.get());
        QVERIFY(root.run());
        showWindow();
        QCOMPARE(root.router()->location(), QStringLiteral("/"));
        // The storage is still opening, so the root outlet shows the splash.
        QCOMPARE(shownBy("RootOutlet"), QStringLiteral("SplashScreen"));
        QVERIFY(find("MainScreenManagement"));
        QVERIFY(app_services::AppServices::instance().toasts().overlay());
        const QString splashShot =
            testing_support::saveScreenshot(m_window.get(), QStringLiteral("root_splash"));
        QVERIFY(!splashShot.isEmpty());
        qInfo().noquote() << "screenshot:" << splashShot;

        // The splash completes and confirms the session once the storage is open.
        m_splashCompleted = true;
        orvanta::configs::checkedTokenWhenReady();
        // The check waits for the storage, which opens only when the fake clock reaches 200 ms.
        QCOMPARE(shownBy("RootOutlet"), QStringLiteral("SplashScreen"));
        m_time->clock.advance(200ms);
        // With no saved token, the sign-in page is shown while the location stays "/".
        QCOMPARE(shownBy("RootOutlet"), QStringLiteral("LoginScreen"));
        QCOMPARE(root.router()->location(), QStringLiteral("/"));

        // A sign-in: the main screen with its dashboard, still at "/".
        zentrel_authentication_token::AccessTokenModel model;
        // The access token is a JWT built with the claim sub "7".
        model.accessToken = testing_support::jwtWithClaims(R"({"sub":"7"})");
        app_services::AppServices::instance()
            .typeRegistry()
            .get<zentrel_authentication_token::ZentrelAuthenticationToken>()
            ->saveToken(model);
        // Saving the token rebuilds the root synchronously: the main screen and its dashboard are
        // shown without advancing time.
        QCOMPARE(shownBy("RootOutlet"), QStringLiteral("MainScreen"));
        QCOMPARE(shownBy("MainOutlet"), QStringLiteral("DashboardPage"));
        QCOMPARE(root.router()->location(), QStringLiteral("/"));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        const QString mainShot =
            testing_support::saveScreenshot(m_window.get(), QStringLiteral("root_main_dashboard"));
        qInfo().noquote() << "screenshot:" << mainShot;

        // A platform back request reaches only the root's interceptor, which runs the back navigation:
        // on the dashboard a first press shows the exit toast for 1.5 s.
        QTest::keyClick(m_window.get(), Qt::Key_Back);
        // The first back press on the dashboard shows one toast with the exit message.
        QCOMPARE(app_services::AppServices::instance().toasts().count(), 1);
        QCOMPARE(app_services::AppServices::instance()
                     .toasts()
                     .data(app_services::AppServices::instance().toasts().index(0), ToastCenter::MessageRole)
                     .toString(),
                 QStringLiteral("جهت خروج از برنامه دوباره بازگشت را بزنید"));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        qInfo().noquote() << "screenshot:"
                          << testing_support::saveScreenshot(m_window.get(),
                                                             QStringLiteral("root_exit_toast"));
        m_time->clock.advance(1500ms);
        // The toast is gone after exactly 1.5 s.
        QCOMPARE(app_services::AppServices::instance().toasts().count(), 0);
        // The kit's back buttons run the same routine: more than 1.5 s after the first press, a first
        // press again.
        m_time->clock.advance(1ms);
        BackPressAction::onBackPressAction(nullptr);
        QCOMPARE(app_services::AppServices::instance().toasts().count(), 1);
        // Clearing the toasts leaves no toast behind for the sign-out steps.
        app_services::AppServices::instance().toasts().clear();

        // Sign-out: the dialog navigates to "/" after 50 ms, the token-removed callback again 1 s later;
        // the second rebuild keeps the sign-in page that is already showing.
        app_services::AppServices::instance().typeRegistry().get<ZentrelAuthenticationToken>()->removeToken();
        m_time->clock.advance(50ms);
        // This replace performs by hand the navigation the dialog makes after 50 ms.
        root.router()->replace(QStringLiteral("/"));
        QCOMPARE(shownBy("RootOutlet"), QStringLiteral("LoginScreen"));
        QPointer<QQuickItem> login = find<RouterOutlet>("RootOutlet")->currentPage();
        // One second later, the token-removed callback rebuilds the root again.
        m_time->clock.advance(1s);
        runDeferredDeletes();
        QVERIFY(login);
        QCOMPARE(find<RouterOutlet>("RootOutlet")->currentPage(), login.data());
        // The page survives the deferred deletes, is still the outlet's current page, and is its
        // only page. So the second rebuild reused it rather than stacking a new one.
        QCOMPARE(find<RouterOutlet>("RootOutlet")->pageCount(), 1);
    }

    void outletKeepsPageInstancesAndTheirValues() {
        const QUrl page = dataFile("TextPage.qml");
        // "/" has no page of its own. Its two children share TextPage.qml, so the test can tell
        // instances apart only by their values.
        Router router({{QStringLiteral("/"),
                        QStringLiteral("Root"),
                        QUrl(),
                        QString(),
                        {},
                        {{QStringLiteral("/form"), QStringLiteral("Form"), page, QString(), {}, {}},
                         {QStringLiteral("/item/:id"), QStringLiteral("Item"), page, QString(), {}, {}}}}});
        // The initial route sends "/" on to "/form", here and on every later replace of "/".
        router.setInitialRoute(QStringLiteral("/"), [] { return QStringLiteral("/form"); });
        app_services::AppServices::instance().setRouter(&router);
        std::unique_ptr<QQuickItem> scene = outletScene();
        QVERIFY(scene);
        showWindow();
        auto* outlet = scene->findChild<RouterOutlet*>(QStringLiteral("Outlet"));
        QVERIFY(outlet);

        QPointer<QQuickItem> form = outlet->currentPage();
        QVERIFY(form);
        QCOMPARE(form->objectName(), QStringLiteral("Form"));
        // The page takes its mirroring from the right-to-left scene.
        QVERIFY(form->property("layoutMirrored").toBool());
        // Pages do not overscroll: Flickable.StopAtBounds.
        QCOMPARE(form->findChild<QObject*>(QStringLiteral("List"))->property("boundsBehavior").toInt(), 0);
        auto* input = form->findChild<QQuickItem*>(QStringLiteral("Input"));
        input->forceActiveFocus();
        // QByteArray built from a literal stops at the terminating null, so only the eight typed
        // characters are sent.
        for (const char c : QByteArray("typed 12")) {
            QTest::keyClick(m_window.get(), c);
        }
        QCOMPARE(input->property("text").toString(), QStringLiteral("typed 12"));

        // A rebuild that leads to the page already showing keeps it.
        router.replace(QStringLiteral("/"));
        QCOMPARE(outlet->currentPage(), form.data());
        QCOMPARE(input->property("text").toString(), QStringLiteral("typed 12"));

        // Each pushed route gets its own page with its own values; covered pages stay alive.
        router.toNamed(QStringLiteral("/item/1"));
        QPointer<QQuickItem> first = outlet->currentPage();
        router.toNamed(QStringLiteral("/item/2"));
        QPointer<QQuickItem> second = outlet->currentPage();
        QCOMPARE(first->property("routeParameters").toMap().value("id"), QVariant("1"));
        QCOMPARE(second->property("routeParameters").toMap().value("id"), QVariant("2"));
        QCOMPARE(second->property("routeLocation").toString(), QStringLiteral("/item/2"));
        // Three pages are alive: the form and both item pages.
        QCOMPARE(outlet->pageCount(), 3);
        QVERIFY(!first->isVisible());
        QVERIFY(second->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        qInfo().noquote() << "screenshot:"
                          << testing_support::saveScreenshot(m_window.get(),
                                                             QStringLiteral("outlet_item_page"));

        // Leaving destroys the page; going back shows the same instance as before.
        router.back();
        QCOMPARE(outlet->currentPage(), first.data());
        runDeferredDeletes();
        QVERIFY(!second);
        router.back();
        QCOMPARE(outlet->currentPage(), form.data());
        QCOMPARE(input->property("text").toString(), QStringLiteral("typed 12"));
        runDeferredDeletes();
        QVERIFY(!first);
        // The router lives on this function's stack, so it is taken out of AppServices before the
        // function returns.
        app_services::AppServices::instance().setRouter(nullptr);
    }

    // Every scroll area of a page stops hard at its ends, also those the page makes after it was
    // created.
    void scrollAreasMadeLaterStopAtTheirEnds() {
        Router router({{QStringLiteral("/"),
                        QStringLiteral("Root"),
                        QUrl(),
                        QString(),
                        {},
                        {{QStringLiteral("/scroll"),
                          QStringLiteral("Scroll"),
                          dataFile("ScrollPage.qml"),
                          QString(),
                          {},
                          {}}}}});
        router.setInitialRoute(QStringLiteral("/"), [] { return QStringLiteral("/scroll"); });
        app_services::AppServices::instance().setRouter(&router);
        std::unique_ptr<QQuickItem> scene = outletScene();
        QVERIFY(scene);
        showWindow();
        QPointer<QQuickItem> page = scene->findChild<RouterOutlet*>(QStringLiteral("Outlet"))->currentPage();
        QVERIFY(page);

        // Every flickable in the window's item tree, the popup's overlay included, by name.
        const auto flickables = [this] {
            QMultiMap<QString, int> found;
            QList<QQuickItem*> items{m_window->contentItem()};
            while (!items.isEmpty()) {
                QQuickItem* item = items.takeLast();
                // inherits matches every subclass of QQuickFlickable, such as ListView, and not
                // only plain Flickables.
                if (item->inherits("QQuickFlickable")) {
                    found.insert(item->objectName(), item->property("boundsBehavior").toInt());
                }
                items << item->childItems();
            }
            return found;
        };
        const int stopAtBounds = 0; // Flickable.StopAtBounds
        QCOMPARE(flickables().values(QStringLiteral("FirstList")), QList<int>{stopAtBounds});

        page->setProperty("late", true);
        // The popup opens asynchronously, so QTRY_VERIFY waits for it before the tree is walked.
        QTRY_VERIFY(page->findChild<QObject*>(QStringLiteral("ListPopup"))->property("opened").toBool());
        const auto late = flickables();
        QCOMPARE(late.count(QStringLiteral("RowList")), 3);
        for (const char* name : {"FirstList", "LoadedList", "RowList", "RepeatedFlickable", "PopupList"}) {
            QVERIFY2(late.contains(QString::fromLatin1(name)), name);
        }
        // The named areas add up to 7. At least 8 areas in all means that the scroll view's
        // unnamed inner flickable was found and checked as well.
        QVERIFY2(late.size() >= 8, "the scroll view's own flickable"); // 1 + 1 + 3 + 1 + 1 + 1
        for (auto it = late.cbegin(); it != late.cend(); ++it) {
            QVERIFY2(it.value() == stopAtBounds, qPrintable(it.key()));
        }
        scene.reset();
        // The router is a local of this function, so it is taken out of AppServices before the
        // function returns.
        app_services::AppServices::instance().setRouter(nullptr);
    }

    void dialogsAreTrackedAndModal() {
        // A router with only "/" is enough. The dialogs need only a parent item, here a plain
        // scene sized to the window.
        Router router({{QStringLiteral("/"), QStringLiteral("Root"), QUrl(), QString(), {}, {}}});
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nItem { anchors.fill: parent }",
                          QUrl(QStringLiteral("qrc:/test/Scene.qml")));
        std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem*>(component.create()));
        scene->setParentItem(m_window->contentItem());
        scene->setSize(QSizeF(1280, 720));
        router.dialogs().setParentItem(scene.get());
        showWindow();
        // The spy counts every change in the set of open dialogs; opening and closing give at
        // least two.
        QSignalSpy changes(&router, &Router::dialogsChanged);

        QPointer<QObject> dialog = router.dialogs().open(dataFile("TestDialog.qml"));
        QVERIFY(dialog);
        QVERIFY(router.isDialogOpen());
        // z 10 keeps the dialog above the pages.
        QCOMPARE(dialog->property("z").toReal(), 10.0);
        QVERIFY(dialog->property("modal").toBool());
        QTRY_VERIFY(dialog->property("opened").toBool());
        // A tap outside does not close it.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(dialog->property("visible").toBool());
        QVERIFY(router.isDialogOpen());
        qInfo().noquote() << "screenshot:"
                          << testing_support::saveScreenshot(m_window.get(), QStringLiteral("dialog_open"));

        router.closeAllDialogs();
        QVERIFY(!router.isDialogOpen());
        // The dialog is destroyed after it closes, not at once, so QTRY_VERIFY waits for its
        // QPointer to become null.
        QTRY_VERIFY(!dialog);
        QVERIFY(changes.count() >= 2);

        // Asked to be dismissible, a tap outside closes it, and its result is given to the one waiting.
        auto waiting =
            router.dialogs().exec(dataFile("TestDialog.qml"), {{QStringLiteral("result"), 42}}, true);
        QVERIFY(router.isDialogOpen());
        QObject* dismissible = scene->findChild<QObject*>(QStringLiteral("TestDialog"));
        QVERIFY(dismissible);
        QTRY_VERIFY(dismissible->property("opened").toBool()); // its enter transition is over
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(20, 20));
        // Closing after the tap runs through the event loop, so QTRY_VERIFY waits until the task
        // is ready.
        QTRY_VERIFY(waiting.isReady());
        QCOMPARE(testing_support::finish(waiting), QVariant(42));
        QVERIFY(!router.isDialogOpen());
    }
};

LUMORA_QML_TEST_MAIN(TestRootView)
#include "tst_root_view.moc"
