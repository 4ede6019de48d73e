// The learner pages' state holders over the real HTTP client and the fake gateway: the one load they
// share, what each requests, and that a holder gone before its answer is never reached.
#include "fake_clock.h"
#include "fake_gateway.h"
#include "session/task_helpers.h"

#include "orvanta/cubits/completed_courses/completed_courses_cubit.h"
#include "orvanta/cubits/cubit_services.h"
#include "orvanta/cubits/dashboard/dashboard_cubit.h"
#include "orvanta/cubits/package_details/package_details_cubit.h"
#include "orvanta/cubits/profile/profile_cubit.h"
#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/http_exception_advanced.h"

#include <QtTest>

#include <functional>
#include <map>
#include <memory>

using testing_support::FakeGateway;
using testing_support::FakeResponse;

namespace {

namespace completed = orvanta::cubits::completed_courses;
namespace dashboard = orvanta::cubits::dashboard;
namespace package_details = orvanta::cubits::package_details;
namespace profile = orvanta::cubits::profile;

// A state as the load rule writes it: "<status> <message or -> <answer or ->".
template <class State> QString seen(const State& state, bool hasAnswer) {
    using Status = decltype(state.status);
    const char* status = state.status == Status::loading  ? "loading"
                         : state.status == Status::loaded ? "loaded"
                                                          : "failure";
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(status), state.failureMessage.value_or(QStringLiteral("-")),
             hasAnswer ? QStringLiteral("answer") : QStringLiteral("-"));
}

// One holder as the table drives it. `made` is the holder, or the page that made and owns it.
struct Subject {
    QByteArray target;     // what its load requests
    QByteArray goodAnswer; // an answer its model reads
    bool loadsWhenMade;    // the package details holder loads as its page makes it
    std::function<std::unique_ptr<QObject>(orvanta::cubits::CubitServices)> make;
    std::function<void(QObject* made, std::function<void()> onState)> follow;
    std::function<void(QObject* made)> getData;
    std::function<QCoro::Task<>(QObject* made)> load;
    std::function<QString(QObject* made)> state;
};

template <class Cubit> Cubit* cubitOf(QObject* made) {
    if (auto* cubit = qobject_cast<Cubit*>(made)) {
        return cubit;
    }
    return made->findChild<Cubit*>();
}

template <class Cubit, class AnswerOf>
Subject subject(QByteArray target, QByteArray goodAnswer, bool loadsWhenMade,
                std::function<std::unique_ptr<QObject>(orvanta::cubits::CubitServices)> make,
                AnswerOf answerOf) {
    return {std::move(target),
            std::move(goodAnswer),
            loadsWhenMade,
            std::move(make),
            [](QObject* made, std::function<void()> onState) {
                QObject::connect(cubitOf<Cubit>(made), &Cubit::stateChanged, made, std::move(onState));
            },
            [](QObject* made) { cubitOf<Cubit>(made)->getData(); },
            [](QObject* made) { return cubitOf<Cubit>(made)->load(); },
            [answerOf](QObject* made) {
                const auto& state = cubitOf<Cubit>(made)->state();
                return seen(state, answerOf(state) != nullptr);
            }};
}

const std::map<QString, Subject>& subjects() {
    static const std::map<QString, Subject> all{
        {"dashboard", subject<dashboard::DashboardCubit>(
                          "/orvanta/api/Basket/UserAllCourseAndPackage",
                          R"({"data":{"courses":{"courses":[]},"packages":[]}})", false,
                          [](orvanta::cubits::CubitServices services) {
                              return std::make_unique<dashboard::DashboardCubit>(std::move(services));
                          },
                          [](const dashboard::DashboardState& s) { return s.dashboardModel; })},
        {"completed courses",
         subject<completed::CompletedCoursesCubit>(
             "/orvanta/api/Basket/UserCourses/1", R"({"data":{"output":[]},"message":7})", false,
             [](orvanta::cubits::CubitServices services) {
                 return std::make_unique<completed::CompletedCoursesCubit>(std::move(services));
             },
             [](const completed::CompletedCoursesState& s) { return s.completedCoursesModel; })},
        {"package details",
         subject<package_details::PackageDetailsCubit>(
             "/orvanta/api/Basket/UserPackageCoursesV2?PackageId=11", R"({"data":{"packageName":"بسته"}})",
             true,
             [](orvanta::cubits::CubitServices services) {
                 auto page = std::make_unique<QObject>();
                 package_details::PackageDetailsCubitFactory(std::move(services))
                     .forPage(page.get(), {{QStringLiteral("package_id"), QStringLiteral("11")}});
                 return page;
             },
             [](const package_details::PackageDetailsState& s) { return s.packageDetailsModel; })},
        {"profile", subject<profile::ProfileCubit>(
                        "/People/api/People/GetById?peopleId=p%2F7",
                        R"({"data":{"peopleInfo":{"fullName":"سارا"}}})", false,
                        [](orvanta::cubits::CubitServices services) {
                            return std::make_unique<profile::ProfileCubit>(
                                std::move(services), [] { return QStringLiteral("p/7"); });
                        },
                        [](const profile::ProfileState& s) { return s.profileModel; })},
    };
    return all;
}

} // namespace

class TestLearnerHolders : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing_support::ScopedFakeClock> m_time;
    std::unique_ptr<FakeGateway> m_gateway;
    std::shared_ptr<zentrel_network::ApiBaseHelper> m_api;

    // The holder's collaborators: the fake clock and the real client on the fake gateway; no router.
    orvanta::cubits::CubitServices services() const {
        return orvanta::cubits::CubitServices(
            m_time->clock, orvanta::cubits::bloc_repository::BlocRepository(m_api), nullptr);
    }

    static void subjectColumn() {
        QTest::addColumn<QString>("subject");
        for (const auto& entry : subjects()) {
            QTest::newRow(qPrintable(entry.first)) << entry.first;
        }
    }

private slots:
    void init() {
        m_time = std::make_unique<testing_support::ScopedFakeClock>();
        m_gateway = std::make_unique<FakeGateway>();
        zentrel_network::ApiBaseHelper::TokenSource tokens{
            [] { return true; }, [] { return std::optional<QString>(QStringLiteral("token")); }, [] {}, {}};
        m_api = std::make_shared<zentrel_network::ApiBaseHelper>(
            m_gateway->baseUrl(), [] {}, [](const zentrel_network::CustomBehaviorModel&) {},
            QStringLiteral("5b0f7c8e-3a41-4c1e-9a55-0c2f6d7e8a90"), tokens);
    }
    void cleanup() {
        m_api.reset();
        m_gateway.reset();
        m_time.reset();
    }

    // A success; then a request error with a server message, which the state takes; then a failure that
    // is not a request error (an answer that cannot be read), which keeps that message. Each load passes
    // through loading with the previous answer and message still in the record.
    void oneLoadRule_data() { subjectColumn(); }
    void oneLoadRule() {
        QFETCH(QString, subject);
        const Subject& s = subjects().at(subject);
        m_gateway->on("GET", s.target, FakeResponse::json(200, s.goodAnswer));
        std::unique_ptr<QObject> made = s.make(services());
        QStringList states;
        s.follow(made.get(), [&] { states << s.state(made.get()); });
        QCOMPARE(s.state(made.get()), QStringLiteral("loading - -"));

        // Starting in the loading state, the first load delivers only what it adds.
        if (!s.loadsWhenMade) {
            s.getData(made.get());
        }
        QStringList expected;
        if (subject == QLatin1String("dashboard")) {
            // The answer first, then the status.
            expected << "loading - answer";
        }
        expected << "loaded - answer";
        QTRY_COMPARE(states, expected);
        QCOMPARE(m_gateway->requestCount(), 1);
        QCOMPARE(m_gateway->requests().at(0).target, s.target);
        QCOMPARE(m_gateway->requests().at(0).header("Authorization"), QByteArray("Bearer token"));

        states.clear();
        m_gateway->on("GET", s.target, FakeResponse::json(400, R"({"message":"دوره ای یافت نشد"})"));
        s.getData(made.get());
        QTRY_COMPARE(
            states, QStringList({"loading - answer", "failure - answer", "failure دوره ای یافت نشد answer"}));

        states.clear();
        m_gateway->on("GET", s.target, FakeResponse::json(200, "not json"));
        s.getData(made.get());
        QTRY_COMPARE(states,
                     QStringList({"loading دوره ای یافت نشد answer", "failure دوره ای یافت نشد answer"}));
        QCOMPARE(m_gateway->requestCount(), 3);
    }

    // A request error without a server message gives its fixed Persian text.
    void requestErrorWithoutServerMessage_data() { subjectColumn(); }
    void requestErrorWithoutServerMessage() {
        QFETCH(QString, subject);
        const Subject& s = subjects().at(subject);
        m_gateway->on("GET", s.target, FakeResponse::json(500, "{}"));
        std::unique_ptr<QObject> made = s.make(services());
        if (!s.loadsWhenMade) {
            s.getData(made.get());
        }
        QTRY_VERIFY(s.state(made.get()).startsWith(QLatin1String("failure ")));
        QCOMPARE(s.state(made.get()),
                 QStringLiteral("failure ") +
                     zentrel_network::ServerErrorException(zentrel_network::HttpReply()).message() +
                     QStringLiteral(" -"));
    }

    // A holder that is gone before its answer arrives is never reached: its load just ends.
    void holderGoneBeforeTheAnswer_data() { subjectColumn(); }
    void holderGoneBeforeTheAnswer() {
        QFETCH(QString, subject);
        const Subject& s = subjects().at(subject);
        auto held = FakeResponse::json(200, s.goodAnswer);
        held.hold = true;
        m_gateway->on("GET", s.target, held);
        std::unique_ptr<QObject> made = s.make(services());
        QCoro::Task<> load = s.load(made.get());
        QVERIFY(m_gateway->waitForRequests(s.loadsWhenMade ? 2 : 1));
        made.reset();
        m_gateway->release();
        QTRY_VERIFY(load.isReady());
        testing_support::finish(load);
    }
};

QTEST_MAIN(TestLearnerHolders)
#include "tst_learner_holders.moc"
