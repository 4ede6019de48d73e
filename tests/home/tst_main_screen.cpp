// The main screen in a window, signed in through the real token store, with the real route table, the
// service locator's holders and the HTTP client against the fake gateway: the band, the drawer, the
// cards and their links at the three screen classes, the package details page's holder across
// navigation, and the header menu with the sign-out.
#include "app_services/app_services.h"
#include "e2e_driver.h"
#include "fake_clock.h"
#include "fake_gateway.h"
#include "process_memory.h"
#include "qml_warnings.h"
#include "session/jwt_fixture.h"
#include "test_window.h"

#include "orvanta/configs/get_it.h"
#include "orvanta/configs/service_locator.h"
#include "orvanta/configs/session_callbacks.h"
#include "orvanta/cubits/completed_courses/completed_courses_cubit.h"
#include "orvanta/cubits/dashboard/dashboard_cubit.h"
#include "orvanta/main_screen_managment.h"
#include "orvanta/middleware/token_available.h"
#include "orvanta/routes/router.h"
#include "orvanta/routes/router_outlet.h"
#include "orvanta/routes/scaffold_key.h"
#include "orvanta/screens/main/course_card.h"
#include "orvanta/screens/root/root_view.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_barbarian/barbarian.h"
#include "zentrel_barbarian/memory_settings_store.h"
#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_widgets/app_assets.h"
#include "zentrel_widgets/flavors_config.h"
#include "zentrel_widgets/widget_kit.h"

#include <nlohmann/json.hpp>

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItemGrabResult>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <ctime>

using namespace std::chrono_literals;
using orvanta::screens::main::CourseCard;
using testing_support::FakeGateway;
using testing_support::FakeResponse;
using zentrel_authentication_token::ZentrelAuthenticationToken;

namespace {

QString dataFile(const char* name) {
    return QStringLiteral(LUMORA_TEST_DATA_DIR "/") + QLatin1String(name);
}

const QByteArray kProfile = "/People/api/People/GetById?peopleId=7";
const QByteArray kDashboard = "/orvanta/api/Basket/UserAllCourseAndPackage";
const QByteArray kPackage11 = "/orvanta/api/Basket/UserPackageCoursesV2?PackageId=11";
const QByteArray kCompleted = "/orvanta/api/Basket/UserCourses/1";
const QByteArray kWallet = "/orvanta/api/Basket/Wallet";
const QByteArray kBalance = "/Wallet/api/Credit/BalanceV2";

// A dashboard of one package and one disabled course whose texts are longer than their lines at any
// width.
QByteArray longTextsDashboard() {
    // Short phrases, joined and then repeated.
    const auto longer = [](const QStringList& phrases) {
        const QString text = phrases.join(QStringLiteral("، "));
        return (text + QStringLiteral("، ")).repeated(5) + text;
    };
    const QString faculty =
        longer({QStringLiteral("دانشکده علوم پایه"), QStringLiteral("ریاضیات کاربردی"),
                QStringLiteral("آمار و علوم کامپیوتر"), QStringLiteral("آموزش‌های آزاد")});
    const QString title = longer({QStringLiteral("دوره جامع واژگان ضروری زبان انگلیسی"),
                                  QStringLiteral("برای آزمون‌های بین‌المللی"),
                                  QStringLiteral("همراه با تمرین‌های هفتگی"),
                                  QStringLiteral("و کلاس‌های رفع اشکال آنلاین")});
    const QString teachers = longer({QStringLiteral("دکتر حسین موسوی"), QStringLiteral("دکتر مریم احمدی"),
                                     QStringLiteral("مهندس علی رضایی"), QStringLiteral("دکتر سارا محمدی")});
    const QString description =
        longer({QStringLiteral("ریاضی، فیزیک، شیمی و زیست‌شناسی"),
                QStringLiteral("کلاس‌های رفع اشکال آنلاین"),
                QStringLiteral("آزمون‌های هفتگی"),
                QStringLiteral("بانک سؤال طبقه‌بندی‌شده"),
                QStringLiteral("پاسخ تشریحی همه سؤال‌ها"),
                QStringLiteral("برنامه مطالعاتی شخصی"), QStringLiteral("مشاوره تحصیلی"),
                QStringLiteral("جزوه‌های خلاصه هر فصل")});
    const nlohmann::ordered_json answer{
        {"data",
         {{"courses",
           {{"courses", nlohmann::ordered_json::array({{{"id", 506},
                                                        {"title", title.toStdString()},
                                                        {"teacherNames", teachers.toStdString()},
                                                        {"facultyName", faculty.toStdString()},
                                                        {"seenPercent", 40},
                                                        {"typeOfDisableCoursePeople", 1},
                                                        {"createDate", "2024-03-21T10:00:00"}}})}}},
          {"packages", nlohmann::ordered_json::array({{{"id", 11},
                                                       {"title", title.toStdString()},
                                                       {"facultyName", faculty.toStdString()},
                                                       {"description", description.toStdString()}}})}}}};
    return QByteArray::fromStdString(answer.dump());
}

// The processor time the calling thread has used so far.
std::chrono::milliseconds threadProcessorTime() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::seconds(used.tv_sec) +
                                                                 std::chrono::nanoseconds(used.tv_nsec));
}

void runDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestMainScreen : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing_support::ScopedFakeClock> m_time;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<testing_support::TestWindow> m_window;
    std::unique_ptr<orvanta::MainScreenManagement> m_root;
    std::unique_ptr<e2e::Driver> m_driver;
    QTemporaryDir m_documents;

    orvanta::routes::Router& router() const { return *m_root->router(); }
    std::shared_ptr<ZentrelAuthenticationToken> store() const {
        return app_services::AppServices::instance().typeRegistry().get<ZentrelAuthenticationToken>();
    }
    int requestsFor(const QByteArray& target) const {
        return int(std::count_if(m_gateway->requests().begin(), m_gateway->requests().end(),
                                 [&](const auto& request) { return request.target == target; }));
    }
    // The page the main screen's outlet shows.
    QQuickItem* mainPage() const {
        auto* outlet =
            qobject_cast<orvanta::routes::RouterOutlet*>(m_driver->find(QStringLiteral("MainOutlet")));
        return outlet ? outlet->currentPage() : nullptr;
    }
    QQuickItem* rootPage() const {
        auto* outlet =
            qobject_cast<orvanta::routes::RouterOutlet*>(m_driver->find(QStringLiteral("RootOutlet")));
        return outlet ? outlet->currentPage() : nullptr;
    }
    // The course card on the shown page for the course of that title.
    QQuickItem* courseCard(const QString& title) const {
        for (QQuickItem* card : m_driver->findAll(QStringLiteral("courseItem"), mainPage())) {
            if (card->property("card").value<CourseCard>().title == title) {
                return card;
            }
        }
        return nullptr;
    }
    QQuickItem* in(QQuickItem* scope, const char* name) const {
        return scope ? m_driver->find(QString::fromLatin1(name), scope) : nullptr;
    }
    // Which of the named parts of `card` show, once each has been found inside the card and clear of
    // the others shown before it; the texts named in `cut` show only their first lines. Empty when a
    // check failed.
    QStringList partsApart(QQuickItem* card, const QStringList& parts, const QStringList& cut) const {
        const QRectF bounds = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        QList<std::pair<QString, QRectF>> shown;
        QStringList names;
        for (const QString& name : parts) {
            QQuickItem* part = m_driver->find(name, card);
            if (!part || !part->isVisible() || part->width() <= 0 || part->height() <= 0) {
                continue;
            }
            const QRectF at = part->mapRectToScene(QRectF(0, 0, part->width(), part->height()));
            if (!bounds.contains(at)) {
                qWarning().noquote() << name << "at" << at << "leaves its card" << bounds;
                return {};
            }
            for (const auto& [other, otherAt] : shown) {
                const QRectF common = at.intersected(otherAt);
                if (common.width() >= 0.5 && common.height() >= 0.5) {
                    qWarning().noquote() << name << at << "and" << other << otherAt << "overlap";
                    return {};
                }
            }
            shown.append({name, at});
            names << name;
        }
        for (const QString& name : cut) {
            QQuickItem* text = m_driver->find(name, card);
            if (!text || !text->property("truncated").toBool()) {
                qWarning().noquote() << name << "shows all of its text";
                return {};
            }
        }
        return names;
    }

    // The application as the entry starts it, signed out, in a window of the given width: fresh services
    // on the fake clock, the token store on a memory storage, the HTTP client on the fake gateway.
    void start(int width, int height = 900) {
        app_services::AppServices& services = app_services::AppServices::instance();
        services.setFlavour(zentrel_widgets::lumoraFlavorsConfig());
        zentrel_barbarian::Barbarian::setStoreOpener(
            []() -> QCoro::Task<std::shared_ptr<zentrel_barbarian::SettingsStore>> {
                co_return std::make_shared<zentrel_barbarian::MemorySettingsStore>();
            });
        services.typeRegistry().registerPending<ZentrelAuthenticationToken>(
            ZentrelAuthenticationToken::createInstance(orvanta::configs::onTokenChecked,
                                                       orvanta::configs::onTokenRemoved));
        orvanta::configs::SessionCallbacks& session = services.sessionCallbacks();
        zentrel_network::ApiBaseHelper::initialize(
            m_gateway->baseUrl(), nullptr, orvanta::configs::onCustomBehavior,
            services.flavour().getString(zentrel_widgets::Keys::xClientId).value_or(QString()),
            {[&services] { return orvanta::middleware::storedTokenAvailable(services.typeRegistry()); },
             [&session] { return session.storedAccessToken(); }, [&session] { session.removeStoredToken(); },
             [&session](const QString& sent) {
                 session.removeStoredTokenIfCurrent(sent);
             }},
            services.typeRegistry());
        orvanta::configs::initializeGetIt();
        services.setSplashCompleted([] { return true; });

        m_window = std::make_unique<testing_support::TestWindow>();
        zentrel_widgets::installWidgetKit(*m_window->engine(), QStringLiteral(LUMORA_ASSETS_DIR),
                                          m_documents.path());
        QVERIFY(m_window->load({}, {}, width, height));
        m_root = std::make_unique<orvanta::MainScreenManagement>(m_window->engine(), m_window->window());
        QVERIFY(m_root->run());
        m_driver = std::make_unique<e2e::Driver>(m_window->window());
        QVERIFY(e2e::Driver::waitFor(
            [&services] { return services.typeRegistry().isReady<ZentrelAuthenticationToken>(); }));
        orvanta::configs::checkedTokenWhenReady();
        QTRY_VERIFY(rootPage() && rootPage()->objectName() == QLatin1String("LoginScreen"));
    }
    // What a sign-in ends with: the token stored, and the main screen with its loads.
    void signIn() {
        zentrel_authentication_token::AccessTokenModel model;
        model.accessToken = testing_support::jwtWithClaims(R"({"sub":"7"})");
        store()->saveToken(model);
        QTRY_VERIFY(rootPage() && rootPage()->objectName() == QLatin1String("MainScreen"));
    }
    // How far the ink of a text item ends short of the item's right edge, its start in right-to-left
    // text, as the item draws itself; -1 when it draws nothing.
    static qreal inkGapAtTheRight(QQuickItem* text) {
        const QSharedPointer<QQuickItemGrabResult> grab = text->grabToImage();
        if (!grab) {
            return -1;
        }
        QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
        if (!ready.wait(5000)) {
            return -1;
        }
        const QImage image = grab->image();
        for (int x = image.width() - 1; x >= 0; --x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qAlpha(image.pixel(x, y)) > 96) {
                    return (image.width() - 1 - x) / image.devicePixelRatio();
                }
            }
        }
        return -1;
    }
    // The cards' justified texts on the shown page (the titles, and the package descriptions) whose ink
    // does not reach their right edge, with the gap.
    QStringList driftedTitles() const {
        QStringList drifted;
        int checked = 0;
        for (const char* name : {"courseTitle", "packageTitle", "packageDescription"}) {
            for (QQuickItem* title : m_driver->findAll(QString::fromLatin1(name), mainPage())) {
                const qreal gap = inkGapAtTheRight(title);
                ++checked;
                if (gap < 0 || gap > 3) {
                    drifted << QStringLiteral("%1 \"%2\" at %3: %4 px")
                                   .arg(QLatin1String(name), e2e::Driver::textOf(title))
                                   .arg(m_window->window()->width())
                                   .arg(gap);
                }
            }
        }
        if (checked == 0) {
            drifted << QStringLiteral("no titles");
        }
        return drifted;
    }
    void waitForDashboard() { QTRY_VERIFY(m_driver->find(QStringLiteral("packageItem"), mainPage())); }
    void shot(const QString& name) {
        const QString path = m_driver->screenshot(name);
        QVERIFY2(!path.isEmpty(), qPrintable(name));
        qInfo().noquote() << "screenshot:" << path;
    }

private slots:
    void initTestCase() { testing_support::turnAnimationsOff(); }
    void init() {
        m_time = std::make_unique<testing_support::ScopedFakeClock>();
        m_gateway = std::make_unique<FakeGateway>();
        m_gateway->on("GET", kProfile, FakeResponse::fixture(dataFile("profile.json")));
        m_gateway->on("GET", kDashboard, FakeResponse::fixture(dataFile("dashboard.json")));
        m_gateway->on("GET", kPackage11, FakeResponse::fixture(dataFile("package_11.json")));
        m_gateway->on("GET", kCompleted, FakeResponse::fixture(dataFile("completed.json")));
    }
    void cleanup() {
        m_driver.reset();
        m_root.reset();
        m_window.reset();
        runDeferredDeletes();
        m_time.reset();
        m_gateway.reset();
    }

    // A valid dashboard answer of 200 MB, sent as it is made: while it comes in the tabs keep switching
    // at once (the wallet's small answer draws), the process stays small, and the dashboard ends in its
    // failure view with the usual text.
    void hugeDashboardAnswerEndsAsAFailure() {
        QFile dashboard(dataFile("dashboard.json"));
        QVERIFY(dashboard.open(QIODevice::ReadOnly));
        FakeResponse huge = FakeResponse::streamed(
            200, dashboard.readAll(),
            {.bytes = 200LL * 1000 * 1000, .pieceBytes = 512 * 1024, .interval = 10ms});
        huge.hold = true;
        m_gateway->on("GET", kDashboard, huge);
        m_gateway->on("GET", kWallet,
                      FakeResponse::fixture(QStringLiteral(LUMORA_WALLET_DATA_DIR "/wallet.json")));
        m_gateway->on("GET", kBalance,
                      FakeResponse::fixture(QStringLiteral(LUMORA_WALLET_DATA_DIR "/balance.json")));
        QVERIFY(testing_support::resetPeakResident());
        const qint64 before = testing_support::residentKiB();
        start(1400);
        signIn();
        // Both pages once before the answer comes, so what the switches below measure is the answer's
        // effect, not the wallet's first load and the first build of its page.
        QTRY_COMPARE(m_gateway->heldCount(), 1);
        QVERIFY(m_driver->click(m_driver->find(QStringLiteral("tabItem1"))));
        QTRY_VERIFY(mainPage() && mainPage()->objectName() == QLatin1String("WalletPage") &&
                    m_driver->find(QStringLiteral("balanceAmount"), mainPage()));
        QVERIFY(m_driver->click(m_driver->find(QStringLiteral("tabItem0"))));
        QTRY_VERIFY(mainPage() && mainPage()->objectName() == QLatin1String("DashboardPage"));
        m_gateway->release();
        QTRY_VERIFY(m_gateway->streamedBytes() > 8 * 1024 * 1024);

        // Back and forth between the wallet and the dashboard until the dashboard's load has ended: each
        // switch shows its page within a second, or takes longer only because the machine held the UI
        // thread back; a thread busy with the answer for most of a slow switch fails it.
        const auto cubit = app_services::AppServices::instance()
                               .serviceLocator()
                               .get<orvanta::cubits::dashboard::DashboardCubit>();
        int switches = 0;
        qint64 slowest = 0;
        bool sawItComing = false;
        for (bool toWallet = true;
             switches < 2 || cubit->state().status == orvanta::cubits::dashboard::Status::loading;
             toWallet = !toWallet, ++switches) {
            QVERIFY2(switches < 200, "the dashboard's load never ended");
            sawItComing = sawItComing || m_gateway->streamingCount() == 1;
            QElapsedTimer switching;
            switching.start();
            const std::chrono::milliseconds processorBefore = threadProcessorTime();
            QVERIFY(m_driver->click(
                m_driver->find(toWallet ? QStringLiteral("tabItem1") : QStringLiteral("tabItem0"))));
            const auto shown = [&] {
                QQuickItem* page = mainPage();
                return toWallet ? page && page->objectName() == QLatin1String("WalletPage") &&
                                      m_driver->find(QStringLiteral("balanceAmount"), page)
                                : page && page->objectName() == QLatin1String("DashboardPage");
            };
            QTRY_VERIFY_WITH_TIMEOUT(shown(), 5000);
            const qint64 took = switching.elapsed();
            const qint64 busy = (threadProcessorTime() - processorBefore).count();
            slowest = std::max(slowest, took);
            QVERIFY2(took < 1000 || busy < took / 2,
                     qPrintable(QStringLiteral("%1 ms, %2 ms of them busy").arg(took).arg(busy)));
            if (switches == 0) {
                shot(QStringLiteral("main_wallet_while_a_huge_dashboard_arrives"));
            }
            QTest::qWait(100);
        }
        QVERIFY(sawItComing);
        qInfo("%d tab switches while the answer came, the slowest in %lld ms", switches, slowest);

        if (!mainPage() || mainPage()->objectName() != QLatin1String("DashboardPage")) {
            QVERIFY(m_driver->click(m_driver->find(QStringLiteral("tabItem0"))));
        }
        QTRY_VERIFY(m_driver->find(QStringLiteral("zentrelFailureMessage"), mainPage()));
        QCOMPARE(e2e::Driver::textOf(m_driver->find(QStringLiteral("zentrelFailureMessage"), mainPage())),
                 QStringLiteral("مشکلی پیش آمده است"));
        QTRY_COMPARE(m_gateway->streamingCount(), 0);
        QVERIFY(m_gateway->streamedBytes() < 100LL * 1000 * 1000);
        // The case runs first, in a process that holds little else: its peak is the client's.
        const qint64 peak = testing_support::peakResidentKiB();
        qInfo("resident before the case %lld KiB, peak during it %lld KiB", before, peak);
        QVERIFY2(peak > 0 && peak < 400 * 1024, qPrintable(QStringLiteral("peak %1 KiB").arg(peak)));
        shot(QStringLiteral("main_dashboard_after_a_huge_answer"));
    }

    // At each screen class: the band's controls and heights, the cards' sizes and rules, and what a
    // click on each kind of card does.
    void atEachWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("firstBar");
        QTest::addColumn<int>("secondBar");
        QTest::addColumn<int>("courseHeight"); // 0: as its content
        QTest::addColumn<QSizeF>("courseImage");
        QTest::addColumn<int>("packageHeight");
        QTest::addColumn<QSizeF>("packageImage");
        // Small cards: the image across the card's width (the list's, less 2 × 12), at 2.0056 and 1.9.
        QTest::newRow("small 600") << 600 << 0 << 58 << 0 << QSizeF(444, 444 / 2.0056) << 0
                                   << QSizeF(444, 444 / 1.9);
        QTest::newRow("medium 1000") << 1000 << 28 << 60 << 220 << QSizeF(281, 139) << 300
                                     << QSizeF(281, 140);
        QTest::newRow("large 1400") << 1400 << 40 << 68 << 250 << QSizeF(359, 179) << 290 << QSizeF(359, 179);
    }
    void atEachWidth() {
        QFETCH(int, width);
        QFETCH(int, firstBar);
        QFETCH(int, secondBar);
        QFETCH(int, courseHeight);
        QFETCH(QSizeF, courseImage);
        QFETCH(int, packageHeight);
        QFETCH(QSizeF, packageImage);
        const bool small = width <= 700;
        start(width);
        signIn();
        waitForDashboard();
        QCOMPARE(router().location(), QStringLiteral("/"));

        // The band on a home location.
        QCOMPARE(m_driver->find(QStringLiteral("firstAppBar")) ? 1 : 0, firstBar > 0 ? 1 : 0);
        QCOMPARE(m_window->find(QStringLiteral("firstAppBar"))->height(), qreal(firstBar));
        QCOMPARE(m_driver->find(QStringLiteral("secondAppBar"))->height(), qreal(secondBar));
        QCOMPARE(m_driver->find(QStringLiteral("bandTabBar")) != nullptr, !small);
        QCOMPARE(m_driver->find(QStringLiteral("bandMenuButton")) != nullptr, small);
        QVERIFY(!m_driver->find(QStringLiteral("bandBackButton")));
        QVERIFY(m_driver->find(QStringLiteral("profileFullName")));
        QCOMPARE(m_driver->find(QStringLiteral("profileAvatar")) != nullptr, !small);
        shot(QStringLiteral("main_dashboard_%1").arg(width));

        // The cards' sizes.
        QQuickItem* enabled = courseCard(QStringLiteral("ریاضی پایه دهم"));
        QVERIFY(enabled);
        if (courseHeight > 0) {
            QCOMPARE(enabled->height(), qreal(courseHeight));
        }
        QQuickItem* image = in(enabled, "courseImage");
        QVERIFY(image);
        QCOMPARE(image->width(), courseImage.width());
        QVERIFY(qAbs(image->height() - courseImage.height()) < 0.5);
        QQuickItem* package = m_driver->find(QStringLiteral("packageItem"), mainPage());
        if (packageHeight > 0) {
            QCOMPARE(package->height(), qreal(packageHeight));
        }
        QQuickItem* packageImageItem = in(package, "packageImage");
        QCOMPARE(packageImageItem->width(), packageImage.width());
        QVERIFY(qAbs(packageImageItem->height() - packageImage.height()) < 0.5);

        // The progress rows: as given in the text, within 0 to 100 in the bar, none without a share.
        QCOMPARE(e2e::Driver::textOf(in(enabled, "progressText")), QStringLiteral("40 % تکمیل شده"));
        QQuickItem* notStarted = courseCard(QStringLiteral("زیست‌شناسی پایه دهم"));
        QCOMPARE(e2e::Driver::textOf(in(notStarted, "progressText")), QStringLiteral("0 % تکمیل شده"));
        QVERIFY(!in(notStarted, "teacherIcon"));
        QVERIFY(in(enabled, "teacherIcon"));
        QQuickItem* past = courseCard(QStringLiteral("منطق و استدلال ریاضی"));
        QVERIFY(m_driver->scrollIntoView(past));
        QCOMPARE(e2e::Driver::textOf(in(past, "progressText")), QStringLiteral("150 % تکمیل شده"));
        QCOMPARE(in(past, "progressBar")->property("percent").toReal(), 100.0);
        QVERIFY(!in(courseCard(QStringLiteral("ادبیات فارسی پایه دهم")), "progressRow"));

        // The disabled course: faded, its badge, the access date on large and medium screens only, no
        // progress row, and a click that goes nowhere.
        QQuickItem* disabled = courseCard(QStringLiteral("واژگان ضروری زبان انگلیسی"));
        QVERIFY(m_driver->scrollIntoView(disabled));
        QCOMPARE(m_window->find(QStringLiteral("courseCardContent")) ? 1 : 0, 1);
        QQuickItem* content = nullptr;
        for (QQuickItem* child : disabled->findChildren<QQuickItem*>(QStringLiteral("courseCardContent"))) {
            content = child;
        }
        QVERIFY(content);
        QCOMPARE(content->opacity(), 0.2);
        QCOMPARE(e2e::Driver::textOf(in(in(disabled, "disableBadge"), "statusLabelText")),
                 QStringLiteral("اعلام عدم نیاز به دوره"));
        // At least 100 on large screens and 90 elsewhere, and wide enough for its text, at most 300.
        const qreal badgeWidth = in(disabled, "disableBadge")->width();
        QVERIFY(badgeWidth >= (width >= 1280 ? 100 : 90) && badgeWidth <= 300);
        QVERIFY(badgeWidth >= in(in(disabled, "disableBadge"), "statusLabelText")->implicitWidth());
        QCOMPARE(in(disabled, "accessDateLine") != nullptr, !small);
        if (!small) {
            QCOMPARE(e2e::Driver::textOf(in(disabled, "accessDateLine")),
                     QStringLiteral("دسترسی به دوره تا تاریخ 1403/01/02"));
        }
        QVERIFY(!disabled->findChild<QQuickItem*>(QStringLiteral("progressRow"))->isVisible());
        shot(QStringLiteral("main_disabled_card_%1").arg(width));
        QVERIFY(m_driver->click(in(disabled, "courseCardSurface")));
        QCOMPARE(router().location(), QStringLiteral("/"));

        // An enabled course opens its content.
        QVERIFY(m_driver->click(in(courseCard(QStringLiteral("ریاضی پایه دهم")), "courseCardSurface")));
        QTRY_COMPARE(router().location(), QStringLiteral("/course_content/501"));
        router().back();
        QTRY_VERIFY(mainPage() && mainPage()->objectName() == QLatin1String("DashboardPage"));

        // A package: its body does nothing, "مشاهده بسته" opens it; without an id the button is the kit's
        // inert grey.
        QQuickItem* orphan = m_driver->findAll(QStringLiteral("packageItem"), mainPage()).value(1);
        QVERIFY(orphan);
        QQuickItem* orphanButton = in(orphan, "packageOpenButton");
        QVERIFY(!orphanButton->property("hasAction").toBool());
        QCOMPARE(in(orphanButton, "zentrelButtonFill")->property("color").value<QColor>(),
                 QColor(0xFFB7B6B8));
        QVERIFY(m_driver->click(orphanButton));
        QCOMPARE(router().location(), QStringLiteral("/"));
        package = m_driver->find(QStringLiteral("packageItem"), mainPage());
        QVERIFY(m_driver->click(in(package, "packageTitle")));
        QCOMPARE(router().location(), QStringLiteral("/"));
        QVERIFY(m_driver->click(in(package, "packageOpenButton")));
        QTRY_COMPARE(router().location(), QStringLiteral("/main/package_details/11"));

        // A sub-page: the back button in place of the tab bar and the menu button.
        QTRY_VERIFY(m_driver->find(QStringLiteral("packageCourseItem"), mainPage()));
        QVERIFY(m_driver->find(QStringLiteral("bandBackButton")));
        QVERIFY(!m_driver->find(QStringLiteral("bandTabBar")));
        QVERIFY(!m_driver->find(QStringLiteral("bandMenuButton")));
        shot(QStringLiteral("main_package_details_%1").arg(width));
        QVERIFY(m_driver->click(m_driver->find(QStringLiteral("bandBackButton"))));
        QTRY_COMPARE(router().location(), QStringLiteral("/"));

        // The drawer: through the menu button on small screens, through the frame's key elsewhere.
        if (small) {
            QVERIFY(m_driver->click(m_driver->find(QStringLiteral("bandMenuButton"))));
        } else {
            orvanta::routes::mainScaffoldKey().openDrawer();
        }
        // Slid in all the way, not just opened.
        QTRY_VERIFY(m_driver->isShown(m_driver->find(QStringLiteral("drawerTabItem1"))));
        QTRY_COMPARE(m_window->findObject(QStringLiteral("mainDrawer"))->property("position").toReal(), 1.0);
        // Right to left like the shell: the close button at the drawer's start, on the right.
        {
            QQuickItem* panel = m_driver->find(QStringLiteral("drawerMenu"));
            QQuickItem* close = m_driver->find(QStringLiteral("drawerCloseButton"));
            QVERIFY(panel && close);
            QVERIFY(close->mapToItem(panel, QPointF(close->width() / 2, 0)).x() > panel->width() / 2);
        }
        QVERIFY(m_driver->find(QStringLiteral("drawerRowHighlight"),
                               m_driver->find(QStringLiteral("drawerTabItem0"))));
        QVERIFY(!m_driver->find(QStringLiteral("drawerRowHighlight"),
                                m_driver->find(QStringLiteral("drawerTabItem1"))));
        shot(QStringLiteral("main_drawer_%1").arg(width));
        QVERIFY(m_driver->click(m_driver->find(QStringLiteral("drawerTabItem1"))));
        QTRY_COMPARE(router().location(), QStringLiteral("/main/wallet"));
        QTRY_VERIFY(!orvanta::routes::mainScaffoldKey().isDrawerOpen());
        if (!small) {
            QCOMPARE(m_driver->find(QStringLiteral("tabIndicator"),
                                    m_driver->find(QStringLiteral("tabItem1"))) != nullptr,
                     true);
            QVERIFY(
                !m_driver->find(QStringLiteral("tabIndicator"), m_driver->find(QStringLiteral("tabItem0"))));
            QVERIFY(m_driver->click(m_driver->find(QStringLiteral("tabItem0"))));
            QTRY_COMPARE(router().location(), QStringLiteral("/main/dashboard"));
        }
    }

    // The package details page makes its holder when it is built: coming back from a course shows the
    // same page and holder without a new load; opening the package again makes a new holder that loads.
    void packageDetailsKeepsItsHolderUntilItIsLeft() {
        start(1400);
        signIn();
        waitForDashboard();
        QVERIFY(m_driver->click(m_driver->find(QStringLiteral("packageOpenButton"), mainPage())));
        QTRY_COMPARE(router().location(), QStringLiteral("/main/package_details/11"));
        QTRY_VERIFY(m_driver->find(QStringLiteral("packageCourseItem"), mainPage()));
        QPointer<QQuickItem> page = mainPage();
        QPointer<QObject> holder = page->property("cubit").value<QObject*>();
        QVERIFY(holder);
        QCOMPARE(requestsFor(kPackage11), 1);
        QCOMPARE(e2e::Driver::textOf(m_driver->find(QStringLiteral("packageName"), page)),
                 QStringLiteral("بسته جامع کنکور تجربی"));
        // Numbered by position, not by the answer's own order field.
        const QList<QQuickItem*> cards = m_driver->findAll(QStringLiteral("packageCourseItem"), page);
        QCOMPARE(cards.size(), 5);
        QStringList badges;
        for (QQuickItem* card : cards) {
            badges << e2e::Driver::textOf(in(card, "inorderBadgeNumber"));
        }
        QCOMPARE(badges, QStringList({"1", "2", "3", "4", "5"}));

        QVERIFY(m_driver->click(in(cards.at(2), "courseCardSurface")));
        QTRY_COMPARE(router().location(), QStringLiteral("/course_content/503"));
        router().back();
        QTRY_COMPARE(router().location(), QStringLiteral("/main/package_details/11"));
        QTRY_COMPARE(mainPage(), page.data());
        QCOMPARE(page->property("cubit").value<QObject*>(), holder.data());
        QCOMPARE(requestsFor(kPackage11), 1);

        QVERIFY(m_driver->click(m_driver->find(QStringLiteral("bandBackButton"))));
        QTRY_COMPARE(router().location(), QStringLiteral("/"));
        QTRY_VERIFY(!page);
        QVERIFY(!holder);
        QVERIFY(m_driver->click(m_driver->find(QStringLiteral("packageOpenButton"), mainPage())));
        QTRY_VERIFY(m_driver->find(QStringLiteral("packageCourseItem"), mainPage()));
        QVERIFY(mainPage()->property("cubit").value<QObject*>());
        QCOMPARE(requestsFor(kPackage11), 2);
        // Returning to the dashboard never loads it again.
        QCOMPARE(requestsFor(kDashboard), 1);
    }

    // The header menu's button before the profile has loaded, once it has, and after a failed load.
    void headerMenuButton() {
        auto held = FakeResponse::fixture(dataFile("profile.json"));
        held.hold = true;
        m_gateway->on("GET", kProfile, held);
        start(600);
        signIn();
        waitForDashboard();
        QVERIFY(m_gateway->waitForRequests(2));
        // No name, and a button of no size that the pointer cannot reach.
        QQuickItem* button = m_window->find(QStringLiteral("profileInfoAndPopupMenu"));
        QVERIFY(button);
        QCOMPARE(button->width(), 0.0);
        QVERIFY(!m_driver->find(QStringLiteral("profileFullName")));
        m_gateway->release();
        QTRY_VERIFY(m_driver->find(QStringLiteral("profileFullName")));
        QCOMPARE(e2e::Driver::textOf(m_driver->find(QStringLiteral("profileFullName"))),
                 QStringLiteral("سارا محمدی"));
        QVERIFY(button->width() > 0);
        // A small screen shows no avatar.
        QVERIFY(!m_driver->find(QStringLiteral("profileAvatar")));
        QVERIFY(m_driver->find(QStringLiteral("profileArrow")));
    }

    // After a failed load the arrow stays, around an empty name, so the menu and the sign-out in it stay
    // within reach.
    void signOutStaysReachableAfterAFailedProfile() {
        m_gateway->on("GET", kProfile, FakeResponse::json(500, "{}"));
        start(1000);
        signIn();
        waitForDashboard();
        QTRY_VERIFY(m_driver->find(QStringLiteral("profileArrow")));
        QCOMPARE(e2e::Driver::textOf(m_driver->find(QStringLiteral("profileFullName"))), QString());
        QVERIFY(m_driver->click(m_window->find(QStringLiteral("profileInfoAndPopupMenu"))));
        QTRY_VERIFY(m_driver->find(QStringLiteral("profileMenuItem1")));
    }

    // The menu at each screen class, its profile entry, and the sign-out dialog: "خیر" and a tap outside
    // change nothing; "خارج می شوم" ends on the sign-in page with the token gone, and the next sign-in
    // starts from a fresh profile holder.
    void headerMenuAndSignOut_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("small 600") << 600;
        QTest::newRow("medium 1000") << 1000;
        QTest::newRow("large 1400") << 1400;
    }
    void headerMenuAndSignOut() {
        QFETCH(int, width);
        start(width);
        signIn();
        waitForDashboard();
        QTRY_VERIFY(m_driver->find(QStringLiteral("profileFullName")));
        QPointer<QObject> profileHolder =
            orvanta::configs::getIt().get<orvanta::cubits::profile::ProfileCubit>().get();
        const auto openMenu = [this] {
            return m_driver->click(m_window->find(QStringLiteral("profileInfoAndPopupMenu"))) &&
                   e2e::Driver::waitFor([this] {
                       return m_driver->isShown(m_driver->find(QStringLiteral("profileMenuItem1")));
                   });
        };

        QVERIFY(openMenu());
        QCOMPARE(m_driver->find(QStringLiteral("profileMenuItem0"))->width(), 180.0);
        shot(QStringLiteral("main_header_menu_%1").arg(width));
        QVERIFY(m_driver->click(m_driver->find(QStringLiteral("profileMenuItem0"))));
        QTRY_COMPARE(router().location(), QStringLiteral("/main/profile"));
        QTRY_VERIFY(m_driver->find(QStringLiteral("bandBackButton")));
        QVERIFY(m_driver->click(m_driver->find(QStringLiteral("bandBackButton"))));
        QTRY_COMPARE(router().location(), QStringLiteral("/"));

        // "خیر".
        QVERIFY(openMenu());
        QVERIFY(m_driver->click(m_driver->find(QStringLiteral("profileMenuItem1"))));
        QTRY_VERIFY(m_driver->find(QStringLiteral("exitStayButton")));
        // The content 380 / 340 / 300 wide, with 24 on either side.
        QCOMPARE(m_window->findObject(QStringLiteral("profileExitAccountDialog"))->property("width").toReal(),
                 qreal(width >= 1280 ? 380
                       : width > 700 ? 340
                                     : 300) +
                     48);
        shot(QStringLiteral("main_sign_out_dialog_%1").arg(width));
        QVERIFY(m_driver->click(m_driver->find(QStringLiteral("exitStayButton"))));
        QTRY_VERIFY(!router().isDialogOpen());
        QVERIFY(store()->isTokenAvailable());
        QCOMPARE(router().location(), QStringLiteral("/"));

        // A tap outside.
        QVERIFY(openMenu());
        QVERIFY(m_driver->click(m_driver->find(QStringLiteral("profileMenuItem1"))));
        QTRY_VERIFY(m_driver->find(QStringLiteral("exitConfirmButton")));
        m_driver->clickAt(QPoint(4, m_window->window()->height() - 4));
        QTRY_VERIFY(!router().isDialogOpen());
        QVERIFY(store()->isTokenAvailable());
        QCOMPARE(rootPage()->objectName(), QStringLiteral("MainScreen"));

        // "خارج می شوم": the token goes at once, the sign-in page shows 50 ms later.
        QVERIFY(openMenu());
        QVERIFY(m_driver->click(m_driver->find(QStringLiteral("profileMenuItem1"))));
        QTRY_VERIFY(m_driver->find(QStringLiteral("exitConfirmButton")));
        QVERIFY(m_driver->click(m_driver->find(QStringLiteral("exitConfirmButton"))));
        QTRY_VERIFY(!router().isDialogOpen());
        QVERIFY(!store()->isTokenAvailable());
        QCOMPARE(rootPage()->objectName(), QStringLiteral("MainScreen"));
        m_time->clock.advance(50ms);
        QTRY_COMPARE(rootPage()->objectName(), QStringLiteral("LoginScreen"));
        QCOMPARE(router().location(), QStringLiteral("/"));
        m_time->clock.advance(1s);
        runDeferredDeletes();
        QCOMPARE(rootPage()->objectName(), QStringLiteral("LoginScreen"));
        QVERIFY(!profileHolder);

        signIn();
        QTRY_VERIFY(m_driver->find(QStringLiteral("profileFullName")));
        QCOMPARE(requestsFor(kProfile), 2);
    }

    // The dashboard's three views: the progress indicator while it loads, the failure view with the
    // server's message and a retry link, and the loaded view once the retry has succeeded.
    void dashboardLoadsFailsAndRetries() {
        auto failing = FakeResponse::json(500, R"({"message":"سرور در دسترس نیست"})");
        failing.hold = true;
        m_gateway->on("GET", kDashboard, failing);
        start(1400);
        signIn();
        QTRY_COMPARE(mainPage() ? mainPage()->objectName() : QString(), QStringLiteral("DashboardPage"));
        QVERIFY(m_gateway->waitForRequests(2));
        QVERIFY(m_driver->find(QStringLiteral("zentrelSpinner"),
                               m_driver->find(QStringLiteral("loadingView"), mainPage())));
        QVERIFY(!m_driver->find(QStringLiteral("failureView"), mainPage()));
        shot(QStringLiteral("main_dashboard_loading_1400"));
        m_gateway->release();
        QTRY_VERIFY(m_driver->find(QStringLiteral("failureView"), mainPage()));
        QVERIFY(!m_driver->find(QStringLiteral("loadingView"), mainPage()));
        QVERIFY(!m_driver->find(QStringLiteral("packageItem"), mainPage()));
        QCOMPARE(e2e::Driver::textOf(m_driver->find(QStringLiteral("zentrelFailureMessage"), mainPage())),
                 QStringLiteral("سرور در دسترس نیست"));
        shot(QStringLiteral("main_dashboard_failure_1400"));
        m_gateway->on("GET", kDashboard, FakeResponse::fixture(dataFile("dashboard.json")));
        QVERIFY(m_driver->click(m_driver->find(QStringLiteral("zentrelFailureRetry"), mainPage())));
        QTRY_VERIFY(m_driver->find(QStringLiteral("packageItem"), mainPage()));
        QVERIFY(!m_driver->find(QStringLiteral("failureView"), mainPage()));
        QCOMPARE(requestsFor(kDashboard), 2);
    }

    // A package card and a disabled course card whose texts run past their lines: at every screen class
    // each part stays inside its card and clear of the others, the disable badge and the button included.
    void cardsWithFullLengthTexts_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("600") << 600;
        QTest::newRow("1000") << 1000;
        QTest::newRow("1400") << 1400;
    }
    void cardsWithFullLengthTexts() {
        QFETCH(int, width);
        m_gateway->on("GET", kDashboard, FakeResponse::json(200, longTextsDashboard()));
        start(width);
        signIn();
        waitForDashboard();
        const QStringList packageParts{"packageImage", "facultyIcon",        "facultyName",
                                       "packageTitle", "packageDescription", "packageOpenButton"};
        QQuickItem* package = m_driver->find(QStringLiteral("packageItem"), mainPage());
        QVERIFY(m_driver->scrollIntoView(package));
        shot(QStringLiteral("main_long_package_card_%1").arg(width));
        QCOMPARE(partsApart(package, packageParts, {"facultyName", "packageTitle", "packageDescription"}),
                 packageParts);

        // A disabled course shows no progress row; the access date only on large and medium screens.
        QStringList courseParts{"courseImage",  "facultyIcon", "facultyName",  "courseTitle",   "teacherIcon",
                                "teacherNames", "progressRow", "disableBadge", "accessDateLine"};
        QQuickItem* course = m_driver->find(QStringLiteral("courseItem"), mainPage());
        QVERIFY(course && course->property("card").value<CourseCard>().showsDisableBadge);
        // Its bottom in view, where the badge is.
        QVERIFY(m_driver->scrollIntoView(in(course, "disableBadge")));
        shot(QStringLiteral("main_long_disabled_card_%1").arg(width));
        QStringList shownParts = courseParts;
        shownParts.removeAll(QStringLiteral("progressRow"));
        if (width <= 700) {
            shownParts.removeAll(QStringLiteral("accessDateLine"));
        }
        QCOMPARE(partsApart(course, courseParts, {"facultyName", "courseTitle", "teacherNames"}), shownParts);
    }

    // An answer with empty lists shows only the empty text, without any title.
    void dashboardWithNothingBought() {
        m_gateway->on("GET", kDashboard,
                      FakeResponse::json(200, R"({"data":{"courses":{"courses":[]},"packages":[]}})"));
        start(1000);
        signIn();
        QTRY_VERIFY(m_driver->find(QStringLiteral("dashboardEmptyText"), mainPage()));
        QCOMPARE(e2e::Driver::textOf(m_driver->find(QStringLiteral("dashboardEmptyText"), mainPage())),
                 QStringLiteral("هنوز دوره ای خریداری نکرده اید"));
        QVERIFY(!m_driver->find(QStringLiteral("pageTitle"), mainPage()));
        shot(QStringLiteral("main_dashboard_empty_1000"));
    }

    // The pages no control leads to. Completed courses: loaded by nothing but its retry, it keeps showing
    // the progress indicator; once loaded, its title and the cards with a separator between two. My
    // courses: a title and nine sample cards that open the course route's own pattern. The purchase
    // invoice: "به زودی".
    void pagesNoControlLeadsTo() {
        start(1000);
        signIn();
        waitForDashboard();
        QVERIFY(router().toNamed(QStringLiteral("/main/completed_courses")));
        QTRY_COMPARE(mainPage()->objectName(), QStringLiteral("CompletedCoursesPage"));
        QVERIFY(m_driver->find(QStringLiteral("loadingView"), mainPage()));
        QVERIFY(m_driver->find(QStringLiteral("bandBackButton")));
        QCOMPARE(requestsFor(kCompleted), 0);
        // What its retry does.
        orvanta::configs::getIt().get<orvanta::cubits::completed_courses::CompletedCoursesCubit>()->getData();
        QTRY_VERIFY(m_driver->find(QStringLiteral("completedCoursesTitle"), mainPage()));
        QCOMPARE(e2e::Driver::textOf(
                     in(m_driver->find(QStringLiteral("completedCoursesTitle"), mainPage()), "pageTitle")),
                 QStringLiteral("دوره های تکمیل شده"));
        QTRY_COMPARE(m_driver->findAll(QStringLiteral("courseItem"), mainPage()).size(), 2);
        QCOMPARE(m_driver->findAll(QStringLiteral("courseSeparator"), mainPage()).size(), 1);
        shot(QStringLiteral("main_completed_courses_1000"));

        QVERIFY(router().toNamed(QStringLiteral("/main/my_courses")));
        QTRY_COMPARE(mainPage()->objectName(), QStringLiteral("MyCoursesPage"));
        QTRY_VERIFY(m_driver->find(QStringLiteral("myCoursesSampleCard"), mainPage()));
        QCOMPARE(m_driver->findAll(QStringLiteral("myCoursesSampleCard"), mainPage()).size(), 9);
        QCOMPARE(m_driver->findAll(QStringLiteral("courseSeparator"), mainPage()).size(), 8);
        QCOMPARE(e2e::Driver::textOf(in(mainPage(), "pageTitle")), QStringLiteral("دوره های من"));
        shot(QStringLiteral("main_my_courses_1000"));
        QVERIFY(m_driver->click(m_driver->find(QStringLiteral("myCoursesSampleCard"), mainPage())));
        QTRY_COMPARE(router().location(), QStringLiteral("/course_content/:course_content_id"));

        QVERIFY(router().toNamed(QStringLiteral("/purchase_invoice")));
        QTRY_COMPARE(rootPage()->objectName(), QStringLiteral("PurchaseInvoiceScreen"));
        QCOMPARE(e2e::Driver::textOf(m_driver->find(QStringLiteral("comingSoon"))),
                 QStringLiteral("به زودی"));
    }

    // Crossing each screen-class boundary, narrower and wider again, every card's justified title (and a
    // package's description) keeps to its right edge: the dashboard's course and package cards, the
    // package details page's numbered ones and the completed-courses page's, large, medium and small.
    void titlesKeepToTheirEdgeAcrossScreenClasses_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("card");
        QTest::newRow("dashboard") << "/main/dashboard"
                                   << "courseItem";
        QTest::newRow("package details") << "/main/package_details/11"
                                         << "packageCourseItem";
        QTest::newRow("completed courses") << "/main/completed_courses"
                                           << "courseItem";
    }
    void titlesKeepToTheirEdgeAcrossScreenClasses() {
        QFETCH(QString, location);
        QFETCH(QString, card);
        start(1400);
        signIn();
        waitForDashboard();
        if (location != QLatin1String("/main/dashboard")) {
            QVERIFY(router().toNamed(location));
        }
        if (location == QLatin1String("/main/completed_courses")) {
            orvanta::configs::getIt()
                .get<orvanta::cubits::completed_courses::CompletedCoursesCubit>()
                ->getData();
        }
        // The first card's own height, of the size the screen class picked.
        const auto cardHeight = [this, &card] {
            QQuickItem* first = m_driver->find(card, mainPage());
            if (first && first->objectName() != QLatin1String("courseItem")) {
                first = in(first, "courseItem");
            }
            return first ? first->height() : 0.0;
        };
        QTRY_VERIFY(cardHeight() > 0);
        // 250 large, 220 medium, as its content (the image across the card) small.
        const QList<QPair<int, int>> steps{{1400, 250}, {1000, 220}, {600, 0}, {1000, 220}, {1400, 250}};
        for (const auto& [width, height] : steps) {
            m_window->resize(width, 900);
            if (height > 0) {
                QTRY_COMPARE(cardHeight(), qreal(height));
            } else {
                QTRY_VERIFY(cardHeight() > 300);
            }
            QVERIFY(m_driver->waitForFrame());
            const QStringList drifted = driftedTitles();
            QVERIFY2(drifted.isEmpty(), qPrintable(drifted.join(QStringLiteral("; "))));
        }
        shot(QStringLiteral("main_titles_after_resizes_%1").arg(QTest::currentDataTag()).replace(' ', '_'));
    }

    // Growing the window across 700 and 1280 pixels switches the band and its heights at once.
    void growingTheWindow() {
        start(690);
        signIn();
        waitForDashboard();
        const auto band = [this] {
            return QStringLiteral("%1 %2 %3 %4")
                .arg(m_driver->find(QStringLiteral("bandMenuButton")) ? "menu" : "-")
                .arg(m_driver->find(QStringLiteral("bandTabBar")) ? "tabs" : "-")
                .arg(m_window->find(QStringLiteral("firstAppBar"))->height())
                .arg(m_window->find(QStringLiteral("secondAppBar"))->height());
        };
        QCOMPARE(band(), QStringLiteral("menu - 0 58"));
        m_window->resize(701, 900);
        QTRY_COMPARE(band(), QStringLiteral("- tabs 28 60"));
        m_window->resize(1280, 900);
        QTRY_COMPARE(band(), QStringLiteral("- tabs 40 68"));
    }
};

LUMORA_QML_TEST_MAIN(TestMainScreen)
#include "tst_main_screen.moc"
