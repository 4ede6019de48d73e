// Every page's load against every way a gateway can fail, through the real gateway client and the real
// repository over loopback. Whatever the fault, each row must end in a failure or a loaded state (never a
// load that runs for ever), keep what the learner typed, send each request once, ask for the captcha
// only for a 499, end the session at most once, and write no token, code or mobile number anywhere.
#include "fault_rig.h"

#include "app_services/app_services.h"

#include "course_fixture.h"

#include "orvanta/configs/service_locator.h"
#include "orvanta/cubits/completed_courses/completed_courses_cubit.h"
#include "orvanta/cubits/course_content/app_collaborators.h"
#include "orvanta/cubits/course_content/course_content_cubit.h"
#include "orvanta/cubits/dashboard/dashboard_cubit.h"
#include "orvanta/cubits/package_details/package_details_cubit.h"
#include "orvanta/cubits/profile/profile_cubit.h"
#include "orvanta/cubits/proforma_invoice/proforma_invoice_cubit.h"
#include "orvanta/cubits/send_practice/send_practice_cubit.h"
#include "orvanta/cubits/wallet/wallet_cubit.h"
#include "orvanta/screens/course_content/file_views/download_file_view_model.h"
#include "orvanta/screens/course_content/file_views/pdf_view_model.h"
#include "orvanta/screens/course_content/session_list_model.h"
#include "zentrel_authentication_fast_responsive/bloc_repository.h"
#include "zentrel_authentication_fast_responsive/captcha_cubit.h"
#include "zentrel_authentication_fast_responsive/register_bloc.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/type_registry.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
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
    // Faults this page's requests cannot meet, each with the reason; their rows are listed and skipped.
    std::map<Fault, QString> cannotMeet = {};
    // Whether the requests go to the gateway through its client, which asks for the captcha on a 499;
    // a file's host is asked by a plain client, for which a 499 is only a failed status.
    bool throughGateway = true;
    // The wrong-type answers of a page whose one answer is too large to be sent with a wrong type at
    // every place (one copy of it each); otherwise every place down to four levels, for each route.
    std::function<QList<faults::WrongTypeBody>()> wrongTypes = {};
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

QByteArray fixture(const char* folder, const char* name) {
    QFile file(QLatin1String(folder) + QLatin1Char('/') + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("{}");
}
QByteArray homeFixture(const char* name) {
    return fixture(LUMORA_HOME_DATA_DIR, name);
}

using orvanta::cubits::course_content::CourseContentCubit;
using orvanta::screens::course_content::SessionListModel;
using orvanta::screens::course_content::file_views::DownloadFileViewModel;
using orvanta::screens::course_content::file_views::PdfViewModel;

const Route kProfile{"GET", "/People/api/People/GetById?peopleId=7310", homeFixture("profile.json")};
const QByteArray kSessionDetails = "/orvanta/api/Main/SessionDetails";

// The learner's profile loaded, as the course content screen needs it before it asks for the course.
bool profileLoaded(FaultRig& rig) {
    rig.answerWell(kProfile);
    auto profile =
        app_services::AppServices::instance().serviceLocator().get<orvanta::cubits::profile::ProfileCubit>();
    profile->getData();
    return QTest::qWaitFor(
        [&] { return profile->state().status == orvanta::cubits::profile::Status::loaded; }, 5000);
}

std::unique_ptr<CourseContentCubit> makeCourseContent() {
    return std::make_unique<CourseContentCubit>(
        QStringLiteral("501"), orvanta::cubits::course_content::appCourseContentCollaborators(
                                   app_services::AppServices::instance()));
}

// The course content screen's holder, made as the screen opens (its load starts at once); with the
// session list's model over it when `withList`, as the panel builds it from each new state.
class CourseContentRun final : public PageRun {
public:
    explicit CourseContentRun(bool withList = false)
        : m_withList(withList) {}
    void load() override {
        m_cubit = makeCourseContent();
        if (m_withList) {
            m_list = std::make_unique<SessionListModel>();
            m_list->setCubit(m_cubit.get());
        }
    }
    [[nodiscard]] bool settled() const override {
        if (!m_cubit || m_cubit->state().status == orvanta::cubits::course_content::Status::loading) {
            return false;
        }
        // A loaded course is listed whole.
        const auto* output = m_cubit->state().output();
        return !m_list || m_cubit->state().status != orvanta::cubits::course_content::Status::loaded ||
               (output && m_list->rowCount() == int(output->sessions.size()));
    }

private:
    bool m_withList;
    std::unique_ptr<CourseContentCubit> m_cubit;
    std::unique_ptr<SessionListModel> m_list;
};

// A course of 10,000 sessions as the gateway sends it, some 22 MB.
constexpr int kLongCourseSessions = 10000;
const QByteArray& longCourse() {
    static const QByteArray answer = course_content_test::longCourseAnswer(kLongCourseSessions, 2);
    return answer;
}
// The long course with one value of the wrong type near its end, read only after nearly all the rest.
QList<faults::WrongTypeBody> longCourseWrongTypes() {
    zentrel_network::wire::Json answer = zentrel_network::wire::decode(longCourse());
    answer["data"]["output"]["sessions"].back()["sessionFiles"].back()["hour"] = 90.5;
    return {{QStringLiteral("/data/output/sessions/%1/sessionFiles/1/hour").arg(kLongCourseSessions - 1),
             zentrel_network::wire::encode(answer)}};
}

// A course of one session holding `file`, loaded, with the file selected as the learner's press does. The
// file is done, so selecting it sends no progress mark and the view's own request is the only one.
std::unique_ptr<CourseContentCubit> courseWithSelected(FaultRig& rig, course_content_test::FileSpec file) {
    if (!profileLoaded(rig)) {
        return nullptr;
    }
    file.id = 41;
    file.doneStatus = orvanta::models::session_file_codes::done;
    rig.gateway().on("POST", kSessionDetails,
                     testing_support::FakeResponse::json(200, course_content_test::oneFileAnswer(file)));
    auto cubit = makeCourseContent();
    if (!QTest::qWaitFor([&] { return cubit->state().isLoaded(); }, 5000)) {
        return nullptr;
    }
    cubit->selectedSessionFileAt(0, 0);
    return cubit->state().selectedSessionFile ? std::move(cubit) : nullptr;
}

QString onGateway(FaultRig& rig, const QByteArray& path) {
    return rig.gateway().baseUrl() + QString::fromLatin1(path);
}

// A one-page document.
QByteArray pdfDocument() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A6));
    QPainter painter(&writer);
    painter.drawRect(QRect(10, 10, 200, 100));
    painter.end();
    return bytes;
}

const QByteArray kPdfPath = "/files/lesson.pdf";
const QByteArray kDownloadPath = "/files/tables.zip";

// The PDF view of the selected file: the document is fetched into a temporary file as the view is made.
class PdfRun final : public PageRun {
public:
    explicit PdfRun(std::unique_ptr<CourseContentCubit> course)
        : m_course(std::move(course)) {}

    void load() override {
        m_view = std::make_unique<PdfViewModel>();
        m_view->setCubit(m_course.get());
    }
    [[nodiscard]] bool settled() const override {
        return m_view && m_view->status() != PdfViewModel::Status::Loading;
    }

private:
    std::unique_ptr<CourseContentCubit> m_course;
    std::unique_ptr<PdfViewModel> m_view;
};

// The download view's button: the file is fetched, then the save dialog asks where it goes. It has no
// progress of its own: it has ended once the file is saved or the error toast shows.
class DownloadRun final : public PageRun {
public:
    DownloadRun(FaultRig& rig, std::unique_ptr<CourseContentCubit> course)
        : m_rig(rig)
        , m_course(std::move(course)) {
        m_rig.platform().dialogs.saveTo = m_folder.filePath(QStringLiteral("saved.zip"));
    }

    void load() override {
        m_toastsBefore = int(m_rig.shownToasts().size());
        m_view = std::make_unique<DownloadFileViewModel>();
        m_view->setCubit(m_course.get());
        m_view->download();
    }
    [[nodiscard]] bool settled() const override {
        return QFileInfo::exists(*m_rig.platform().dialogs.saveTo) ||
               m_rig.shownToasts().size() > m_toastsBefore;
    }

private:
    FaultRig& m_rig;
    int m_toastsBefore = 0;
    QTemporaryDir m_folder;
    std::unique_ptr<CourseContentCubit> m_course;
    std::unique_ptr<DownloadFileViewModel> m_view;
};

// The homework form of the selected item: the learner has written a description and picked a file, and
// presses send, which uploads the file and then submits the homework.
class HomeworkRun final : public PageRun {
public:
    static constexpr auto description = "پاسخ تمرین سوم";

    // `uploadMeetsFault`: the upload is the request under test, not the submit after it.
    HomeworkRun(FaultRig& rig, std::unique_ptr<CourseContentCubit> course, bool uploadMeetsFault)
        : m_rig(rig)
        , m_course(std::move(course)) {
        // Larger than the socket buffers where the gateway stops reading, so the upload stalls for real;
        // far larger than what the gateway reads before it refuses one; small otherwise, since the test's
        // event loop moves an upload at about 1.5 MB/s.
        const bool stalls = uploadMeetsFault && rig.faultUnderTest() == Fault::StalledUpload;
        const bool refused = uploadMeetsFault && rig.faultUnderTest() == Fault::RefusedMidRequest;
        const qsizetype size = stalls ? 8 * 1024 * 1024 : refused ? 20 * 1024 * 1024 : 64 * 1024;
        QFile file(m_folder.filePath(QStringLiteral("answer.pdf")));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QByteArray(size, 'a'));
        }
        m_rig.platform().dialogs.picked = {file.fileName(), QStringLiteral("answer.pdf")};
        m_cubit = std::make_unique<orvanta::cubits::send_practice::SendPracticeCubit>(
            m_course.get(), 41, orvanta::cubits::send_practice::appSendPracticeCollaborators());
    }

    // The form filled in, as the learner leaves it before pressing send.
    bool fill() {
        m_cubit->showForm();
        m_cubit->setDescription(QString::fromUtf8(description));
        m_cubit->pickFile();
        return QTest::qWaitFor([this] { return m_cubit->state().binaryFile.has_value(); }, 5000);
    }

    void load() override { m_cubit->uploadFileAndSendPractice(); }
    // A failed send ends busy no more; a sent one ends with its toast, and stays busy until its form
    // closes 200 ms later.
    [[nodiscard]] bool settled() const override {
        return m_cubit->state().uploadStatus == orvanta::cubits::send_practice::Status::completed ||
               m_rig.shownToasts().contains(orvanta::cubits::send_practice::SendPracticeCubit::sentMessage);
    }
    [[nodiscard]] QString inputLost() const override {
        // A homework that was sent empties its form, as it should.
        if (m_rig.shownToasts().contains(orvanta::cubits::send_practice::SendPracticeCubit::sentMessage)) {
            return {};
        }
        const auto& state = m_cubit->state();
        QString lost;
        if (state.description != QString::fromUtf8(description)) {
            lost += QStringLiteral("description ");
        }
        if (!state.binaryFile || !state.isShowForm) {
            lost += QStringLiteral("picked file ");
        }
        return lost;
    }

private:
    FaultRig& m_rig;
    QTemporaryDir m_folder;
    std::unique_ptr<CourseContentCubit> m_course;
    std::unique_ptr<orvanta::cubits::send_practice::SendPracticeCubit> m_cubit;
};

// The wallet's "pay the last invoice" button: the gateway gives a payment address for the browser.
class WalletPaymentRun final : public PageRun {
public:
    void load() override {
        m_cubit = std::make_unique<orvanta::cubits::wallet::WalletCubit>();
        m_cubit->openLastInvoicePayment();
    }
    [[nodiscard]] bool settled() const override {
        return m_cubit &&
               m_cubit->state().openLastInvoicePaymentStatus == orvanta::cubits::wallet::Status::loaded;
    }

private:
    std::unique_ptr<orvanta::cubits::wallet::WalletCubit> m_cubit;
};

std::unique_ptr<PageRun> homework(FaultRig& rig, bool uploadMeetsFault) {
    auto course = courseWithSelected(
        rig, {.fileType = orvanta::models::session_file_codes::homework, .practiceStatus = 4});
    if (!course) {
        return nullptr;
    }
    auto run = std::make_unique<HomeworkRun>(rig, std::move(course), uploadMeetsFault);
    return run->fill() ? std::move(run) : nullptr;
}

const Route kAddFiles{
    "POST", "/FileManager/api/File/AddFiles",
    R"({"data":[{"id":"f1","url":"/files/f1","downloadUrl":"https://files.lumora.invalid/f1"}]})"};
const Route kUserPractice{"POST", "/orvanta/api/Home/UserPractice", R"({"data":true})"};

// What no file view's request can meet.
const QString kAnswerIsAFile = QStringLiteral("the answer is the file itself, never JSON");
const QString kNoTotalLimit = QStringLiteral(
    "a file's fetch has a stall limit and no total one: a host that keeps sending keeps it going");

QByteArray walletFixture(const char* name) {
    return fixture(LUMORA_WALLET_DATA_DIR, name);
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
        {QStringLiteral("wallet"),
         true,
         {{"GET", "/orvanta/api/Basket/Wallet", walletFixture("wallet.json")},
          {"GET", "/Wallet/api/Credit/BalanceV2", walletFixture("balance.json")}},
         [](FaultRig&) {
             return locatorHolder<orvanta::cubits::wallet::WalletCubit>();
         }},
        {QStringLiteral("wallet payment"),
         true,
         {{"POST", "/idp/Account/GetInteractiveTokenUrl",
           R"({"url":"https://pay.lumora.invalid/sample/pay?key=LastInvoicePayment&ticket=5e1f"})"}},
         [](FaultRig&) -> std::unique_ptr<PageRun> {
             return std::make_unique<WalletPaymentRun>();
         }},
        {QStringLiteral("pro-forma invoice"),
         true,
         {{"POST", "/orvanta/api/Basket/Bill", walletFixture("invoice_two_lines.json")}},
         [](FaultRig&) -> std::unique_ptr<PageRun> {
             using orvanta::cubits::proforma_invoice::ProformaInvoiceCubit;
             return std::make_unique<HolderRun<ProformaInvoiceCubit>>([](ProformaInvoiceCubit*& cubit) {
                 auto page = std::make_unique<QObject>();
                 cubit =
                     orvanta::cubits::proforma_invoice::ProformaInvoiceCubitFactory(
                         orvanta::cubits::bloc_repository::BlocRepository())
                         .forPage(page.get(), {{QStringLiteral("id"), QStringLiteral("7105")},
                                               {QStringLiteral("isInstallment"), QStringLiteral("true")}});
                 return page;
             });
         }},
        {QStringLiteral("course content"),
         true,
         {{"POST", kSessionDetails, fixture(LUMORA_MODELS_DATA_DIR, "course_content.json")}},
         [](FaultRig& rig) -> std::unique_ptr<PageRun> {
             if (!profileLoaded(rig)) {
                 return nullptr;
             }
             return std::make_unique<CourseContentRun>();
         }},
        {QStringLiteral("course content, 10,000 sessions"),
         true,
         {{"POST", kSessionDetails, longCourse()}},
         [](FaultRig& rig) -> std::unique_ptr<PageRun> {
             if (!profileLoaded(rig)) {
                 return nullptr;
             }
             return std::make_unique<CourseContentRun>(true);
         },
         {},
         true,
         &longCourseWrongTypes},
        {QStringLiteral("pdf view"),
         true,
         {{"GET", kPdfPath, pdfDocument()}},
         [](FaultRig& rig) -> std::unique_ptr<PageRun> {
             auto course = courseWithSelected(rig, {.fileType = orvanta::models::session_file_codes::pdf,
                                                    .fileUrl = onGateway(rig, kPdfPath)});
             return course ? std::make_unique<PdfRun>(std::move(course)) : nullptr;
         },
         {{Fault::WrongType, kAnswerIsAFile}, {Fault::TricklingAnswer, kNoTotalLimit}},
         false},
        {QStringLiteral("file download"),
         true,
         {{"GET", kDownloadPath, QByteArray("PK\x03\x04 tables of the third session").repeated(64)}},
         [](FaultRig& rig) -> std::unique_ptr<PageRun> {
             auto course =
                 courseWithSelected(rig, {.fileType = orvanta::models::session_file_codes::downloadableFile,
                                          .fileUrl = onGateway(rig, kDownloadPath)});
             return course ? std::make_unique<DownloadRun>(rig, std::move(course)) : nullptr;
         },
         {{Fault::WrongType, kAnswerIsAFile},
          {Fault::EndlessAnswer,
           QStringLiteral("a download the learner asked for has no size cap: it goes to disk as it arrives")},
          {Fault::TricklingAnswer, kNoTotalLimit}},
         false},
        {QStringLiteral("homework upload"),
         true,
         {kAddFiles},
         [](FaultRig& rig) {
             rig.answerWell(kUserPractice);
             return homework(rig, true);
         }},
        {QStringLiteral("homework submit"),
         true,
         {kUserPractice},
         [](FaultRig& rig) {
             rig.answerWell(kAddFiles);
             return homework(rig, false);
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
                if (fault != Fault::WrongType || page.cannotMeet.contains(fault)) {
                    QTest::newRow(qPrintable(row)) << p << int(fault) << -1 << QByteArray();
                    continue;
                }
                for (int r = 0; r < page.routes.size(); ++r) {
                    const QList<faults::WrongTypeBody> wrongs =
                        page.wrongTypes ? page.wrongTypes()
                                        : faults::wrongTypeBodies(page.routes.at(r).goodBody);
                    for (const auto& wrong : wrongs) {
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
        if (const auto reason = under.cannotMeet.find(fault); reason != under.cannotMeet.end()) {
            QSKIP(qPrintable(reason->second));
        }

        FaultRig rig(fault);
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
        // Every request of the load has come, those after an earlier step of it too, before held answers
        // are let go or time moves.
        const bool arrived =
            rig.gateway().waitForRequests(before + expected) && QTest::qWaitFor([&] {
                return std::all_of(under.routes.begin(), under.routes.end(),
                                   [&](const Route& route) { return requestsTo(rig, route, before) > 0; });
            });
        if (burst) {
            rig.gateway().release();
        }
        if (faults::endsByTime(fault)) {
            for (int second = 0; second < 65 && !run->settled(); ++second) {
                rig.clock().advance(1s);
            }
            // The network thread may hand over the last bytes that did arrive (half an answer, the end of
            // an upload) only now, on a loaded machine, which starts the client's wait for the next bytes
            // again: give that wait its full length once more, at a pace that lets those bytes land first.
            for (int second = 0; second < 65 && !run->settled(); ++second) {
                QTest::qWait(20);
                rig.clock().advance(1s);
            }
        }
        // An endless answer ends only once the client has taken in its size cap (64 MB from the gateway,
        // more for a document) over loopback, which a loaded machine may take well over ten seconds to move.
        const int settleWithin = fault == Fault::EndlessAnswer ? 60000 : 10000;
        const bool settled =
            QTest::qWaitFor([&] { return run->settled() && (!burst || rig.burstFinished()); }, settleWithin);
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
        // A 401 signs out, also one sent before the request's body was all read; a file's host is not the
        // gateway, and its 401 is only a failed status.
        const bool refused = fault == Fault::RefusedMidRequest && under.throughGateway;
        if ((burst || refused) && under.signedIn) {
            QCOMPARE(rig.signOuts(), 1);
            QVERIFY(!rig.signedIn());
        }
        if (fault == Fault::EndlessAnswer || fault == Fault::TricklingAnswer) {
            // Nothing of such an answer is still coming in: its size cap or its exchange's lifetime ended it.
            rig.clock().advance(5min);
            QTRY_COMPARE(rig.gateway().streamingCount(), 0);
        }
        if (fault == Fault::CaptchaOverDialog && under.throughGateway) {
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

QTEST_MAIN(TestFaultMatrix)
#include "tst_fault_matrix.moc"
