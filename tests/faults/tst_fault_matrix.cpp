// Every page's load against every way a gateway can fail, through the real gateway client and the real
// repository over loopback. Whatever the fault, each row must end in a failure or a loaded state (never a
// load that runs for ever), keep what the learner typed, send each request once, ask for the captcha
// only for a 499, end the session at most once, and write no token, code or mobile number anywhere.
#include "fault_rig.h"

#include "app_services/app_services.h"

#include "orvanta/cubits/completed_courses/completed_courses_cubit.h"
#include "orvanta/cubits/dashboard/dashboard_cubit.h"
#include "orvanta/cubits/package_details/package_details_cubit.h"
#include "orvanta/cubits/profile/profile_cubit.h"
#include "zentrel_authentication_fast_responsive/bloc_repository.h"
#include "zentrel_authentication_fast_responsive/captcha_cubit.h"
#include "zentrel_authentication_fast_responsive/register_bloc.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/type_registry.h"

#include <QtTest>
#include <optional>

using namespace std::chrono_literals;
using namespace zentrel_authentication_fast_responsive;
using faults::Fault;
using faults::FaultRig;
using faults::Route;

namespace {

// A page's holder, opened and brought up to the load under test.
class PageRun {
public:
    virtual ~PageRun() = default;
    // Starts the load whose requests meet the fault.
    virtual void load() = 0;
    // The load has ended in a failure or a loaded state.
    [[nodiscard]] virtual bool settled() const = 0;
    // What the learner typed and lost; empty when it is all kept.
    [[nodiscard]] virtual QString inputLost() const { return {}; }
};

struct Page {
    QString name;
    bool signedIn = false;
    // The requests of the load, each with its good answer.
    QList<Route> routes;
    // Creates the holder and brings it up to the load (nothing when it cannot get there).
    std::function<std::unique_ptr<PageRun>(FaultRig&)> open;
};

// Sign-in: the number step, or the code step after a number step that went well.
class SignInRun final : public PageRun {
public:
    SignInRun(FaultRig& rig, bool codeStep)
        : m_rig(rig)
        , m_codeStep(codeStep)
        , m_bloc(collaborators(rig)) {
        m_bloc.setPhoneNumber(FaultRig::secrets.mobileNumber);
    }

    // Through the number step, for a load of the code step.
    bool reachCodeStep() {
        m_bloc.loginOrRegisterByPhoneNumber();
        return QTest::qWaitFor([this] { return m_bloc.state().codeStep(); }, 5000);
    }

    void load() override {
        if (!m_codeStep) {
            m_bloc.loginOrRegisterByPhoneNumber();
            return;
        }
        m_bloc.setVerifyCode(FaultRig::secrets.oneTimeCode);
        m_rig.clock().advance(RegisterBloc::autoSubmitDelay);
    }
    [[nodiscard]] bool settled() const override {
        return m_codeStep ? !m_bloc.state().codeVerficationLoading() : !m_bloc.state().phoneNumberLoading();
    }
    [[nodiscard]] QString inputLost() const override {
        QString lost;
        if (m_bloc.state().phoneNumber != FaultRig::secrets.mobileNumber) {
            lost += QStringLiteral("mobile number ");
        }
        if (m_codeStep && m_bloc.state().verifyCode != FaultRig::secrets.oneTimeCode) {
            lost += QStringLiteral("code ");
        }
        return lost;
    }

private:
    static RegisterBloc::Collaborators collaborators(FaultRig& rig) {
        return {std::make_shared<BlocRepository>(),
                [](std::shared_ptr<const zentrel_authentication_token::AccessTokenModel> model) {
                    app_services::AppServices::instance()
                        .typeRegistry()
                        .get<zentrel_authentication_token::ZentrelAuthenticationToken>()
                        ->saveToken(*model);
                },
                [&rig](const QString& message) {
                    rig.toasts.append(message);
                }};
    }

    FaultRig& m_rig;
    bool m_codeStep;
    RegisterBloc m_bloc;
};

// The captcha dialog: its image, fetched as the dialog opens, or the check of a typed code once the image
// has come.
class CaptchaRun final : public PageRun {
public:
    static constexpr auto typedCode = "7k3m9";

    CaptchaRun(FaultRig& rig, bool verifyStep)
        : m_rig(rig)
        , m_verifyStep(verifyStep) {}

    // Opens the dialog's holder, whose image request goes out at once.
    bool openWithImage() {
        create();
        return QTest::qWaitFor([this] { return m_cubit->state().imageShown(); }, 5000);
    }

    void load() override {
        if (!m_verifyStep) {
            create();
            return;
        }
        m_cubit->setCaptcha(QString::fromLatin1(typedCode));
        m_cubit->verifyCaptcha();
    }
    [[nodiscard]] bool settled() const override {
        if (!m_cubit) {
            return false;
        }
        // A code that passes closes every dialog, this one with it, and the dialog ends there.
        const auto& state = m_cubit->state();
        return m_verifyStep ? !state.verifying() || m_dialogsClosed : !state.imageLoading();
    }
    [[nodiscard]] QString inputLost() const override {
        const bool kept = !m_verifyStep || m_cubit->state().captchaCodeText() == QLatin1String(typedCode);
        return kept ? QString() : QStringLiteral("captcha code");
    }

private:
    void create() {
        m_cubit = std::make_unique<CaptchaCubit>(
            CaptchaCubit::Collaborators{std::make_shared<BlocRepository>(), [this] {
                                            m_dialogsClosed = true;
                                            m_rig.navigator().closeAllDialogs();
                                        }});
    }

    FaultRig& m_rig;
    bool m_verifyStep;
    bool m_dialogsClosed = false;
    std::unique_ptr<CaptchaCubit> m_cubit;
};

const Route kGenerateCaptcha{"GET", "/Idp/Account/GenerateCaptcha",
                             R"({"captchaId":"1","captchaImgUrl":"https://captcha.lumora.invalid/c/1.png",)"
                             R"("captchaText":"t1","captchaToken":"k1"})"};
const Route kVerifyCaptcha{"POST", "/Idp/Account/VerifyCaptcha", "{}"};

// A status that is absent has not reached a loaded or failure state either.
template <class Status> bool stillLoading(const Status& status) {
    return status == Status::loading;
}
template <class Status> bool stillLoading(const std::optional<Status>& status) {
    return !status || *status == Status::loading;
}

// A learner page's holder, made and loaded by `make`, which gives the holder and what owns it.
template <class Cubit> class HolderRun final : public PageRun {
public:
    using Make = std::function<std::unique_ptr<QObject>(Cubit*& cubit)>;
    explicit HolderRun(Make make)
        : m_make(std::move(make)) {}

    void load() override { m_owner = m_make(m_cubit); }
    [[nodiscard]] bool settled() const override { return m_cubit && !stillLoading(m_cubit->state().status); }

private:
    Make m_make;
    std::unique_ptr<QObject> m_owner;
    Cubit* m_cubit = nullptr;
};

// A long-lived holder of the service locator's kind, loaded by getData() as the sign-in starts it.
template <class Cubit> std::unique_ptr<Cubit> makeHolder() {
    return std::make_unique<Cubit>();
}
// The profile's people id comes from the signed-in token, as in the app.
template <> std::unique_ptr<orvanta::cubits::profile::ProfileCubit> makeHolder() {
    using orvanta::cubits::profile::ProfileCubit;
    ProfileCubit::Collaborators collaborators;
    collaborators.userModelSub = orvanta::cubits::profile::getUserModelSub;
    return std::make_unique<ProfileCubit>(orvanta::cubits::CubitServices(), std::move(collaborators));
}

template <class Cubit> std::unique_ptr<PageRun> locatorHolder() {
    return std::make_unique<HolderRun<Cubit>>([](Cubit*& cubit) {
        auto owner = makeHolder<Cubit>();
        cubit = owner.get();
        cubit->getData();
        return std::unique_ptr<QObject>(std::move(owner));
    });
}

QByteArray homeFixture(const char* name) {
    QFile file(QStringLiteral(LUMORA_HOME_DATA_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("{}");
}

const Route kRegisterUser{"POST", "/Idp/UserRegistration/RegisterUser", "{}"};

Route passwordLessRoute() {
    const QByteArray token = FaultRig::secrets.accessToken.toUtf8();
    return {"POST", "/Idp/Account/Login/PasswordLess",
            R"({"access_token":")" + token +
                R"(","expires_in":3600,"token_type":"Bearer","refresh_token":null,"scope":"openid profile",)"
                R"("sub":"7310","username":"09127654321","phone":"09127654321","firstName":"زهرا",)"
                R"("lastName":"احمدی"})"};
}

// One entry a page: its holder brought up to its load through the real repository, the load's requests
// with their good answers, and what "settled" and "typed input kept" mean for it. Every fault of the
// matrix runs against every entry.
const QList<Page>& pages() {
    static const QList<Page> all{
        {QStringLiteral("sign-in number"),
         false,
         {kRegisterUser},
         [](FaultRig& rig) -> std::unique_ptr<PageRun> {
             return std::make_unique<SignInRun>(rig, false);
         }},
        {QStringLiteral("sign-in code"),
         false,
         {passwordLessRoute()},
         [](FaultRig& rig) -> std::unique_ptr<PageRun> {
             rig.answerWell(kRegisterUser);
             auto run = std::make_unique<SignInRun>(rig, true);
             return run->reachCodeStep() ? std::move(run) : nullptr;
         }},
        {QStringLiteral("captcha image"),
         false,
         {kGenerateCaptcha},
         [](FaultRig& rig) -> std::unique_ptr<PageRun> {
             return std::make_unique<CaptchaRun>(rig, false);
         }},
        {QStringLiteral("captcha check"),
         false,
         {kVerifyCaptcha},
         [](FaultRig& rig) -> std::unique_ptr<PageRun> {
             rig.answerWell(kGenerateCaptcha);
             auto run = std::make_unique<CaptchaRun>(rig, true);
             return run->openWithImage() ? std::move(run) : nullptr;
         }},
        {QStringLiteral("dashboard"),
         true,
         {{"GET", "/orvanta/api/Basket/UserAllCourseAndPackage", homeFixture("dashboard.json")}},
         [](FaultRig&) {
             return locatorHolder<orvanta::cubits::dashboard::DashboardCubit>();
         }},
        {QStringLiteral("completed courses"),
         true,
         {{"GET", "/orvanta/api/Basket/UserCourses/1", homeFixture("completed.json")}},
         [](FaultRig&) {
             return locatorHolder<orvanta::cubits::completed_courses::CompletedCoursesCubit>();
         }},
        {QStringLiteral("profile"),
         true,
         {{"GET", "/People/api/People/GetById?peopleId=7310", homeFixture("profile.json")}},
         [](FaultRig&) {
             return locatorHolder<orvanta::cubits::profile::ProfileCubit>();
         }},
        {QStringLiteral("package details"),
         true,
         {{"GET", "/orvanta/api/Basket/UserPackageCoursesV2?PackageId=11", homeFixture("package_11.json")}},
         [](FaultRig&) -> std::unique_ptr<PageRun> {
             using orvanta::cubits::package_details::PackageDetailsCubit;
             return std::make_unique<HolderRun<PackageDetailsCubit>>([](PackageDetailsCubit*& cubit) {
                 // The page owns its holder, which loads as it is made.
                 auto page = std::make_unique<QObject>();
                 cubit = orvanta::cubits::package_details::PackageDetailsCubitFactory().forPage(
                     page.get(), {{QStringLiteral("package_id"), QStringLiteral("11")}});
                 return page;
             });
         }},
    };
    return all;
}

int requestsTo(const FaultRig& rig, const Route& route, int from) {
    auto& gateway = const_cast<FaultRig&>(rig).gateway();
    int count = 0;
    for (int i = from; i < gateway.requestCount(); ++i) {
        const auto& request = gateway.requests().at(i);
        count += request.method == route.method && request.target == route.target ? 1 : 0;
    }
    return count;
}

constexpr int kBurstSize = 3;

} // namespace

class TestFaultMatrix : public QObject {
    Q_OBJECT

private slots:
    // The capture sees what the process logs and prints, or the leak check below could not fail.
    void captureSeesEveryStream() {
        FaultRig rig;
        rig.startCapture();
        qWarning("warning %s", "w-canary");
        qDebug("debug %s", "d-canary");
        std::fputs("stdout o-canary\n", stdout);
        std::fputs("stderr e-canary\n", stderr);
        std::fputs(qPrintable(FaultRig::secrets.mobileNumber + QLatin1Char('\n')), stdout);
        rig.stopCapture();
        const QString all = rig.capturedLines().join(QLatin1Char('\n'));
        for (const char* canary : {"w-canary", "d-canary", "o-canary", "e-canary"}) {
            QVERIFY2(all.contains(QLatin1String(canary)), canary);
        }
        QCOMPARE(rig.leakedLines().size(), 1);
    }

    void matrix_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("faultIndex");
        QTest::addColumn<int>("wrongRoute");
        QTest::addColumn<QByteArray>("wrongBody");
        for (int p = 0; p < pages().size(); ++p) {
            const Page& page = pages().at(p);
            for (const Fault fault : faults::allFaults()) {
                const QString row = page.name + QStringLiteral(" / ") + faults::faultName(fault);
                if (fault != Fault::WrongType) {
                    QTest::newRow(qPrintable(row)) << p << int(fault) << -1 << QByteArray();
                    continue;
                }
                for (int r = 0; r < page.routes.size(); ++r) {
                    for (const auto& wrong : faults::wrongTypeBodies(page.routes.at(r).goodBody)) {
                        QTest::newRow(qPrintable(row + QLatin1Char(' ') + page.routes.at(r).target +
                                                 QLatin1Char(' ') + wrong.path))
                            << p << int(fault) << r << wrong.body;
                    }
                }
            }
        }
    }
    void matrix() {
        QFETCH(int, page);
        QFETCH(int, faultIndex);
        QFETCH(int, wrongRoute);
        QFETCH(QByteArray, wrongBody);
        const auto fault = Fault(faultIndex);
        const Page& under = pages().at(page);

        FaultRig rig;
        if (under.signedIn) {
            QVERIFY(rig.signIn());
        }
        for (const Route& route : under.routes) {
            rig.answerWell(route);
        }
        std::unique_ptr<PageRun> run = under.open(rig);
        QVERIFY2(run, "the page did not reach the load under test");
        for (int r = 0; r < under.routes.size(); ++r) {
            if (fault != Fault::WrongType || r == wrongRoute) {
                rig.arm(fault, under.routes.at(r), wrongBody);
            }
        }
        const int before = rig.gateway().requestCount();
        const bool burst = fault == Fault::UnauthorisedBurst;

        rig.startCapture();
        run->load();
        if (burst) {
            rig.startBurst(kBurstSize);
        }
        const int expected = int(under.routes.size()) + (burst ? kBurstSize : 0);
        const bool arrived = rig.gateway().waitForRequests(before + expected);
        if (burst) {
            rig.gateway().release();
        }
        if (faults::endsByTime(fault)) {
            for (int second = 0; second < 65 && !run->settled(); ++second) {
                rig.clock().advance(1s);
            }
        }
        const bool settled =
            QTest::qWaitFor([&] { return run->settled() && (!burst || rig.burstFinished()); }, 10000);
        // Nothing later takes the page back to loading: late answers, the sign-out's navigation, ticks.
        rig.clock().advance(2min);
        QCoreApplication::processEvents();
        const bool stillSettled = run->settled();
        rig.stopCapture();

        QVERIFY(arrived);
        QVERIFY2(settled, "the load never ended");
        QVERIFY2(stillSettled, "the page went back to loading");
        QCOMPARE(run->inputLost(), QString());
        QCOMPARE(rig.leakedLines(), QStringList());
        for (const Route& route : under.routes) {
            QCOMPARE(requestsTo(rig, route, before), 1);
        }
        QVERIFY(rig.signOuts() <= 1);
        if (burst && under.signedIn) {
            QCOMPARE(rig.signOuts(), 1);
            QVERIFY(!rig.signedIn());
        }
        if (fault == Fault::CaptchaOverDialog) {
            QCOMPARE(rig.captchaRequests(), int(under.routes.size()));
            // The captcha opens over the dialog; nothing closes it.
            QVERIFY(rig.navigator().dialogOpen);
            QVERIFY(!rig.navigator().calls.contains(QStringLiteral("closeAllDialogs")));
        } else {
            QCOMPARE(rig.captchaRequests(), 0);
        }
        run.reset();
    }
};

QTEST_GUILESS_MAIN(TestFaultMatrix)
#include "tst_fault_matrix.moc"
