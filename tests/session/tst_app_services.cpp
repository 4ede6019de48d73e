// The composition root: one call starts the process's services afresh, a clock is put in place only
// before anything took one, and the learner pages' holders take their collaborators from the root.
#include "fake_clock.h"
#include "fake_navigator.h"

#include "app_services/app_services.h"
#include "orvanta/configs/get_it.h"
#include "orvanta/cubits/completed_courses/completed_courses_cubit.h"
#include "orvanta/cubits/cubit_services.h"
#include "orvanta/cubits/dashboard/dashboard_cubit.h"
#include "orvanta/cubits/profile/profile_cubit.h"
#include "orvanta/cubits/wallet/wallet_cubit.h"
#include "orvanta/routes/back_action.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_snakebar/toast_center.h"

#include <QtTest>

using namespace app_services;
using namespace orvanta::configs;
using namespace orvanta::cubits;
using namespace orvanta::cubits::completed_courses;
using namespace orvanta::cubits::dashboard;
using namespace orvanta::cubits::profile;
using namespace orvanta::cubits::wallet;
using namespace orvanta::routes;
using namespace zentrel_network;
using namespace zentrel_snakebar;

using app_services::AppServices;

class TestAppServices : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { AppServices::reset(); }

    void resetStartsAfresh() {
        AppServices& before = AppServices::instance();
        before.setApplicationName(QStringLiteral("Lumora"));
        before.typeRegistry().registerValue(std::make_shared<int>(7));
        orvanta::configs::initializeGetIt();
        QPointer<orvanta::cubits::wallet::WalletCubit> wallet =
            orvanta::configs::getIt().get<orvanta::cubits::wallet::WalletCubit>().get();
        QVERIFY(wallet);

        AppServices::reset();
        AppServices& after = AppServices::instance();
        QVERIFY(after.applicationName().isEmpty());
        QVERIFY(!after.typeRegistry().isRegistered<int>());
        QVERIFY(!orvanta::configs::getIt().isRegistered<orvanta::cubits::wallet::WalletCubit>());
        QVERIFY(!after.hasFlavour());
        QCOMPARE(after.router(), nullptr);
        // The dropped holder is deleted on the event loop, not at once: a view may still read it.
        QVERIFY(wallet);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!wallet);
    }

    // What takes the clock keeps it, so a clock put in place afterwards would split time.
    void clockOnlyBeforeItIsTaken() {
        testing_support::FakeClock early;
        AppServices::instance().useClock(&early);
        QCOMPARE(&AppServices::instance().toasts(), &AppServices::instance().toasts());
        testing_support::FakeClock late;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, AppServices::instance().useClock(&late));
        QCOMPARE(&AppServices::instance().clock(), &early);
    }

    void aTestsOwnServices() {
        // Services of its own, apart from the process's: the back navigation reaches only them.
        testing_support::FakeClock clock;
        AppServices own;
        own.useClock(&clock);
        testing_support::FakeNavigator navigator; // the process's navigator
        navigator.currentLocation = QStringLiteral("/main/profile");
        testing_support::FakeNavigator ownNavigator;
        AppServices::instance().setNavigator(&navigator);
        own.setNavigator(&ownNavigator);
        ownNavigator.currentLocation = QStringLiteral("/main/profile");
        QVERIFY(own.backNavigation().backAction());
        QCOMPARE(ownNavigator.calls, QStringList({"back"}));
        QVERIFY(navigator.calls.isEmpty());
    }

    void holdersTakeTheRootsCollaborators() {
        testing_support::FakeClock clock;
        AppServices services;
        services.useClock(&clock);
        const orvanta::cubits::CubitServices taken(services);
        QCOMPARE(&taken.clock(), &clock);
        // The router comes with the root element, after the holders of the locator may have been made.
        QCOMPARE(taken.navigator(), nullptr);
        testing_support::FakeNavigator navigator;
        services.setNavigator(&navigator);
        QCOMPARE(taken.navigator(), &navigator);
    }

    // Each state's own status is written "Status." and its name.
    void textForms_data() {
        using namespace orvanta::cubits;
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("profile")
            << profile::ProfileState{}.toString()
            << "ProfileState(status: Status.loading, failureMessage: null, profileModel: null)";
        QTest::newRow("dashboard")
            << dashboard::DashboardState{}.copyWith({.status = dashboard::Status::loaded}).toString()
            << "DashboardState(status: Status.loaded, failureMessage: null, dashboardModel: null)";
        QTest::newRow("completed courses")
            << completed_courses::CompletedCoursesState{}
                   .copyWith({.status = completed_courses::Status::failure, .failureMessage = "خطا"})
                   .toString()
            << "CompletedCoursesState(status: Status.failure, failureMessage: خطا, completedCoursesModel: "
               "null)";
        QTest::newRow("wallet")
            << wallet::WalletState{}.toString()
            << "WalletState(status: Status.loading, openTransactionDetailsStatus: null, "
               "openLastInvoicePaymentStatus: null, failureMessage: null, walletModel: null, "
               "balanceModel: null)";
    }
    void textForms() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

QTEST_GUILESS_MAIN(TestAppServices)
#include "tst_app_services.moc"
