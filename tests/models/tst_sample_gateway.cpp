/*
 * Runs the repository and the real API client against a sample gateway process, started once for
 * the whole class. The walk takes a learner from the version check and sign-in through every
 * endpoint. Later slots compare the gateway's README course table with what it serves, drive its
 * control endpoint, and check that it refuses tokens it did not issue. QtTest runs the slots in
 * declaration order, and the code depends on it. walkThroughEveryEndpoint signs in and stores the
 * token in m_token, which later slots require. answersAsTold reads the captcha and removal
 * counters as totals since initTestCase. refusesForeignTokens replaces the token last. Raw fetch
 * calls through QNetworkAccessManager check the media, pictures and one-time pages the answers
 * point to.
 */
#include "app_services/app_services.h"
#include "await_task.h"
#include "sample_gateway_process.h"

#include "orvanta/cubits/bloc_repository/bloc_repository.h"

#include "zentrel_authentication_token/access_token_model.h"
#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/http_exception_advanced.h"

#include <QCoroTask>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <map>

namespace wire = zentrel_network::wire;
using namespace app_services;
using namespace orvanta::cubits::bloc_repository;
using namespace zentrel_authentication_token;
using namespace zentrel_network;

using namespace orvanta::models;

namespace {

using models_test::awaitTask;
using orvanta::cubits::bloc_repository::BlocRepository;
using wire::Json;

// The gateway prints this number masked. The sign-in regex expects "0912", then stars, then "567",
// and the walk checks that the full number is never printed.
const QString kPhone = QStringLiteral("09121234567");

// Status, body and reply of one raw request made by fetch.
struct Fetched {
    // Stays 0 when no status attribute arrived, for example when the timeout ends the wait first.
    int status = 0;
    QByteArray body;
    // The reply is never deleted here, so headers read after fetch returns stay available while
    // m_network lives.
    QNetworkReply* reply = nullptr; // for its headers; owned by the manager
};

} // namespace

// The sample gateway as the run command starts it, walked through by the real client and repository.
class TestSampleGateway : public QObject {
    Q_OBJECT
private:
    // Started in initTestCase and shared by every slot.
    testing_support::SampleGatewayProcess m_gateway;
    QNetworkAccessManager m_network;
    // Empty until the walk signs in. The token callbacks read it on every request, so setting or
    // resetting it changes what the next call sends.
    std::optional<QString> m_token;
    // Incremented by the client's remove callback; answersAsTold expects 1 in total.
    int m_removed = 0;
    // Incremented by the captcha callback; answersAsTold expects 1 in total.
    int m_captchas = 0;
    std::shared_ptr<zentrel_network::ApiBaseHelper> m_api;

    QString baseUrl() const { return m_gateway.baseUrl(); }

    // Blocks on a local event loop until the reply finishes or 90 seconds pass. HEAD goes through
    // head(); every other method goes through sendCustomRequest with the given body. A non-empty
    // range is sent as a raw Range header.
    Fetched fetch(const QString& url, const QByteArray& method = "GET", const QByteArray& body = {},
                  const QByteArray& range = {}) {
        QNetworkRequest request{QUrl(url)};
        if (!range.isEmpty()) {
            request.setRawHeader("Range", range);
        }
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply =
            method == "HEAD" ? m_network.head(request) : m_network.sendCustomRequest(request, method, body);
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(90000, &loop, &QEventLoop::quit); // the first start makes the videos
        loop.exec();
        // The status is read from the HTTP status attribute; toInt() gives 0 when the attribute is
        // absent.
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(), reply};
    }

    // Writes the bytes to a temporary file because the document is loaded by file name. Gives -1
    // if the file cannot be opened or fully written.
    int pdfPages(const QByteArray& bytes) {
        QTemporaryFile file;
        if (!file.open() || file.write(bytes) != bytes.size()) {
            return -1;
        }
        // Flushed so every byte is on disk before QPdfDocument opens the file by name.
        file.flush();
        QPdfDocument document;
        document.load(file.fileName());
        return document.pageCount();
    }

    // A linear search through every session's files. The returned pointer points into model, so
    // the model must outlive it. Callers dereference the result at once, so each id they pass is
    // expected to be in the course.
    static const SessionFile* findFile(const CourseContentModel& model, qint64 id) {
        for (const Session& session : model.data->output->sessions) {
            for (const SessionFile& file : session.sessionFiles) {
                if (file.id == id) {
                    return &file;
                }
            }
        }
        return nullptr;
    }

private slots:
    void initTestCase() {
        // Set first, because the version answer is checked for this application name.
        app_services::AppServices::instance().setApplicationName(QStringLiteral("Lumora"));
        // A media cache of the test build's own, kept between runs like the run command's.
        const QString media =
            QDir(QStringLiteral(LUMORA_BIN_DIR)).filePath(QStringLiteral("../test-artifacts/sample-media"));
        // Aborts the whole class with the gateway's error text if the process fails to start.
        QVERIFY2(m_gateway.start(media), qPrintable(m_gateway.errorString()));
        // The same token plumbing as the unit test, closed over m_token and the two counters.
        ApiBaseHelper::TokenSource tokens{[this] { return m_token.has_value(); },
                                          [this] { return m_token; },
                                          [this] {
                                              ++m_removed;
                                              m_token.reset();
                                          },
                                          {}};
        // The client id must be the one the gateway expects for this tenant.
        m_api = std::make_shared<zentrel_network::ApiBaseHelper>(
            baseUrl(), [this] { ++m_captchas; }, [](const CustomBehaviorModel&) {},
            QStringLiteral("5b1f0c9e-3a47-4c2e-9d0b-7e61a2f4c8d3"), tokens);
    }

    void walkThroughEveryEndpoint() {
        const BlocRepository repository(m_api);

        // The version check: the running build is up to date.
        const auto version = awaitTask(repository.appVersion());
        QCOMPARE(version->versionNumber, std::optional<QString>(QStringLiteral("122")));
        QCOMPARE(version->applicationName, std::optional<QString>(QStringLiteral("Lumora")));
        QCOMPARE(version->isForceUpdate, std::optional<bool>(false));

        // Sign in: ask for a code, read the one line the gateway prints, send it back.
        const qsizetype before = m_gateway.output().size();
        awaitTask(m_api->post(QStringLiteral("/Idp/UserRegistration/RegisterUser"),
                              wire::encode(Json{{"phone", kPhone.toStdString()}}), false));
        // MultilineOption makes ^ and $ match at each line. The capture is the six-digit code, and
        // an empty string comes back if no line matches within 5000 ms.
        const QString code = m_gateway.waitForOutput(
            QRegularExpression(QStringLiteral(R"(^sign-in code for 0912\*+567: (\d{6})$)"),
                               QRegularExpression::MultilineOption),
            before, 5000);
        // On failure, prints everything the gateway wrote after the request.
        QVERIFY2(!code.isEmpty(), m_gateway.output().mid(before).constData());
        QVERIFY(
            !m_gateway.output().mid(before).contains(kPhone.toLatin1())); // the number itself is not printed
        // A malformed code ("000000x", seven characters) is refused before the real one is sent,
        // and the real one still works afterwards.
        QVERIFY_THROWS_EXCEPTION(
            ClientErrorException,
            awaitTask(m_api->post(
                QStringLiteral("/Idp/Account/Login/PasswordLess"),
                wire::encode(Json{{"phone", kPhone.toStdString()}, {"verifyCode", "000000x"}}), false)));
        const HttpReply signIn = awaitTask(m_api->post(
            QStringLiteral("/Idp/Account/Login/PasswordLess"),
            wire::encode(Json{{"phone", kPhone.toStdString()}, {"verifyCode", code.toStdString()}}), false));
        const AccessTokenModel access = AccessTokenModel::fromJson(signIn.bodyText());
        QVERIFY(access.accessToken && access.sub);
        // A JWT has three dot-separated parts; the middle one is base64url JSON holding the
        // claims.
        const QList<QString> parts = access.accessToken->split(QLatin1Char('.'));
        QCOMPARE(parts.size(), 3);
        const Json claims =
            wire::decodeObject(QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding));
        for (const char* claim :
             {"nbf", "exp", "iss", "client_id", "sub", "auth_time", "idp", "given_name", "family_name",
              "role", "subscriptionlevel", "country", "need_change_password", "jti", "iat", "scope", "amr"}) {
            QVERIFY2(claims.contains(claim), claim);
        }
        // The token's sub claim must equal the sub field of the sign-in answer.
        QCOMPARE(QString::fromStdString(claims["sub"].get<std::string>()), *access.sub);
        QVERIFY(claims["role"].is_array() && claims["exp"].is_number_integer());
        // A code is good for one sign-in only.
        QVERIFY_THROWS_EXCEPTION(ClientErrorException,
                                 awaitTask(m_api->post(QStringLiteral("/Idp/Account/Login/PasswordLess"),
                                                       wire::encode(Json{{"phone", kPhone.toStdString()},
                                                                         {"verifyCode", code.toStdString()}}),
                                                       false)));
        // From here on, every repository call carries this token.
        m_token = access.accessToken;

        // The profile, only the learner's own.
        const auto profile = awaitTask(repository.getProfile(*access.sub));
        const PeopleInfo& info = *profile->data->peopleInfo;
        QCOMPARE(info.mobile, std::optional<QString>(kPhone));
        QCOMPARE(info.fullName, std::optional<QString>(QStringLiteral("سارا محمدی")));
        QVERIFY(info.address && info.birthDate);
        // The card on record is a picture the gateway serves.
        QVERIFY(info.nationalCodeImage);
        const Fetched card = fetch(*info.nationalCodeImage);
        QCOMPARE(card.status, 200);
        QVERIFY(!QImage::fromData(card.body).isNull());
        // Asking for another person's profile is refused as unauthorised.
        QVERIFY_THROWS_EXCEPTION(UnauthorisedException, awaitTask(repository.getProfile("someone-else")));

        // The dashboard: counters, a disabled course, three packages with pictures.
        const auto dashboard = awaitTask(repository.getDashboard());
        const auto& courses = *dashboard->data->courses;
        // At least eight courses, and the counter equals the number listed.
        QVERIFY(courses.courses.size() >= 8);
        QCOMPARE(courses.numberOfAllCourses, std::optional<qint64>(qint64(courses.courses.size())));
        QVERIFY(std::any_of(
            courses.courses.begin(), courses.courses.end(),
            [](const orvanta::models::course_model::Course& c) { return c.typeOfDisableCoursePeople == 1; }));
        QCOMPARE(dashboard->data->packages.size(), 3u);
        // What the dashboard's cards need to show every case: a course without progress and one at 0 %.
        QVERIFY(std::any_of(
            courses.courses.begin(), courses.courses.end(),
            [](const orvanta::models::course_model::Course& c) { return !c.seenPercent.has_value(); }));
        QVERIFY(
            std::any_of(courses.courses.begin(), courses.courses.end(),
                        [](const orvanta::models::course_model::Course& c) { return c.seenPercent == 0; }));
        // The first course's picture is served at 640 by 360.
        const Fetched picture = fetch(*courses.courses[0].image);
        QCOMPARE(picture.status, 200);
        QCOMPARE(QImage::fromData(picture.body).size(), QSize(640, 360));

        const auto package =
            awaitTask(repository.getPackageDetails(QString::number(*dashboard->data->packages[1].id)));
        QVERIFY(package->data->packageName && !package->data->courses->courses.empty());
        const auto fiveCourses =
            awaitTask(repository.getPackageDetails(QString::number(*dashboard->data->packages[0].id)));
        // The first package holds five courses; the second only needs to hold at least one.
        QCOMPARE(fiveCourses->data->courses->courses.size(), 5u);
        // An id with extra query text is refused by the gateway.
        QVERIFY_THROWS_EXCEPTION(ClientErrorException, awaitTask(repository.getPackageDetails("12&x")));
        const auto completed = awaitTask(repository.getCompletedCourses());
        QCOMPARE(completed->data->output.size(), 2u);
        QCOMPARE(completed->data->output[0].seenPercent, std::optional<qint64>(100));

        // The showcase course: sessions in order, every kind of item, homework in each state.
        const auto content = awaitTask(repository.getCourseContent("501"));
        const auto& output = *content->data->output;
        QCOMPARE(output.sessions.size(), 4u);
        QSet<qint64> kinds;
        QSet<qint64> practiceStates;
        bool comingSoon = false;
        bool withoutKind = false;
        bool ended = false;
        for (qsizetype i = 0; i < qsizetype(output.sessions.size()); ++i) {
            // Sessions must come back ordered 1, 2, 3, 4.
            QCOMPARE(output.sessions[i].order, std::optional<qint64>(i + 1));
            for (const SessionFile& file : output.sessions[i].sessionFiles) {
                // An absent fileType counts as kind 0 here; withoutKind records separately that
                // such a file exists.
                kinds << file.fileType.value_or(0);
                withoutKind |= !file.fileType;
                comingSoon |= file.displayType == orvanta::models::session_file_codes::comingSoon;
                ended |= file.isPracticeEnded == true;
                // Practice states are gathered only from homework files that have a status.
                if (file.fileType == orvanta::models::session_file_codes::homework && file.practiceStatus) {
                    practiceStates << *file.practiceStatus;
                }
            }
        }
        QCOMPARE(kinds, (QSet<qint64>{0, 1, 2, 3, 4, 5, 6}));
        QVERIFY(withoutKind && comingSoon && ended);
        QCOMPARE(practiceStates, (QSet<qint64>{1, 2, 4}));
        QCOMPARE(output.course->onlineCourses.size(), 3u);

        // The marks change what the next answer says.
        QCOMPARE(findFile(*content, 50112)->doneStatus, std::optional<qint64>(0));
        awaitTask(repository.courseSessionFileInProgress(50112));
        QCOMPARE(findFile(*awaitTask(repository.getCourseContent("501")), 50112)->doneStatus,
                 std::optional<qint64>(2));
        awaitTask(repository.courseSessionFileReadCompleted(50112));
        awaitTask(repository.courseSessionFileInProgress(50112)); // a done file stays done
        QCOMPARE(findFile(*awaitTask(repository.getCourseContent("501")), 50112)->doneStatus,
                 std::optional<qint64>(1));

        // Media: the documents' pages, the five qualities, ranges of a video.
        const auto pages = [this, &content](qint64 id) {
            return pdfPages(fetch(*findFile(*content, id)->file->url).body);
        };
        QCOMPARE(pages(50112), 2);
        QCOMPARE(pages(50122), 10);
        QCOMPARE(pages(50123), 3);
        // The file with id 50111 is the one carrying all five streams.
        const OnlineVideo& streams = *findFile(*content, 50111)->onlineVideo;
        QSet<QByteArray> lengths;
        // Pointers to the five optional URLs; **stream dereferences the pointer and then the
        // optional.
        for (const auto* stream :
             {&streams.large, &streams.medium, &streams.small, &streams.miniSmall, &streams.veryMiniSmall}) {
            const Fetched head = fetch(**stream, "HEAD");
            QCOMPARE(head.status, 200);
            QCOMPARE(head.reply->rawHeader("Content-Type"), QByteArray("video/mp4"));
            lengths << head.reply->rawHeader("Content-Length");
        }
        // Five distinct Content-Length values, so each quality is a separate file.
        QCOMPARE(lengths.size(), 5);
        // A video in one quality only (a clip of its own), and one without any stream.
        const OnlineVideo& clip = *findFile(*content, 50114)->onlineVideo;
        QVERIFY(clip.medium && !clip.large && !clip.small && !clip.miniSmall && !clip.veryMiniSmall);
        QCOMPARE(fetch(*clip.medium, "HEAD").status, 200);
        // The single-quality clip's length matches none of the five, so it is its own file.
        QVERIFY(!lengths.contains(fetch(*clip.medium, "HEAD").reply->rawHeader("Content-Length")));
        const OnlineVideo& none = *findFile(*content, 50115)->onlineVideo;
        QVERIFY(!none.large && !none.medium && !none.small && !none.miniSmall && !none.veryMiniSmall);
        // The range 100-199 is inclusive, which is 100 bytes, answered with 206 and a matching
        // Content-Range.
        const Fetched part = fetch(*streams.small, "GET", {}, "bytes=100-199");
        QCOMPARE(part.status, 206);
        QCOMPARE(part.body.size(), 100);
        QVERIFY(part.reply->rawHeader("Content-Range").startsWith("bytes 100-199/"));
        // A range starting past the end of the file gets 416.
        QCOMPARE(fetch(*streams.small, "GET", {}, "bytes=999999999-").status, 416);

        // An online class: the live one opens, once per address; one not running does not.
        const auto room = awaitTask(repository.openEnterRoomClass(501, 50124, 5012));
        QVERIFY(room->data->loginUrl);
        QCOMPARE(fetch(*room->data->loginUrl).status, 200);
        // The second visit to the same address is refused with 403.
        QCOMPARE(fetch(*room->data->loginUrl).status, 403);
        // A class session that is not running gives a client error.
        QVERIFY_THROWS_EXCEPTION(ClientErrorException,
                                 awaitTask(repository.openEnterRoomClass(501, 50125, 5012)));

        // Homework: the file is uploaded and served back, then handed in.
        const QByteArray homework = "%PDF-1.4 answer of the learner \xd9\xbe";
        const auto upload =
            awaitTask(repository.uploadPracticeFile(homework, QStringLiteral("پاسخ تمرین.pdf")));
        QCOMPARE(upload->data.size(), 1u);
        const Fetched stored = fetch(*upload->data[0].downloadUrl);
        QCOMPARE(stored.status, 200);
        QCOMPARE(stored.body, homework);
        // Served as an attachment, not inline.
        QVERIFY(stored.reply->rawHeader("Content-Disposition").startsWith("attachment"));
        awaitTask(repository.submitUserPractice(50131, QStringLiteral("پاسخ‌ها پیوست است"),
                                                upload->data[0].downloadUrl,
                                                QStringLiteral("پاسخ تمرین.pdf")));
        // The answer is kept while its items are looked at.
        const auto afterHandIn = awaitTask(repository.getCourseContent("501"));
        // After hand-in, delivery and practice status are 1, and doneStatus is 2.
        const SessionFile* handedIn = findFile(*afterHandIn, 50131);
        QCOMPARE(handedIn->practiceDelivery, std::optional<qint64>(1));
        QCOMPARE(handedIn->practiceStatus, std::optional<qint64>(1));
        QCOMPARE(handedIn->doneStatus, std::optional<qint64>(2));
        // Handing in to homework item 50135 is refused, even with a stored file URL.
        QVERIFY_THROWS_EXCEPTION(
            ClientErrorException,
            awaitTask(repository.submitUserPractice(50135, std::nullopt, upload->data[0].url, "late.pdf")));

        // The profile update persists.
        BlocRepository::ProfileUpdate update;
        update.id = *access.sub;
        update.firstName = QStringLiteral("مینا");
        update.lastName = QStringLiteral("کریمی");
        update.birthDate = QDate(2007, 9, 23);
        update.postalCode = QStringLiteral("1415161718");
        update.addressText = QStringLiteral("شیراز، خیابان زند");
        update.nationalCodeImage = upload->data[0].downloadUrl;
        const auto updated = awaitTask(repository.updateProfile(update));
        QCOMPARE(updated->data->peopleInfo->fullName, std::optional<QString>(QStringLiteral("مینا کریمی")));
        const auto reread = awaitTask(repository.getProfile(*access.sub));
        QCOMPARE(reread->data->peopleInfo->address->addressText,
                 std::optional<QString>(QStringLiteral("شیراز، خیابان زند")));
        // birthDate comes back as a value with date(), and only its date part is compared.
        QCOMPARE(reread->data->peopleInfo->birthDate->date(), QDate(2007, 9, 23));
        QCOMPARE(reread->data->peopleInfo->nationalCodeImage, upload->data[0].downloadUrl);

        // The wallet: an instalment to pay and orders in every status; two balances; an invoice.
        const auto wallet = awaitTask(repository.getWallet());
        const auto& walletOutput = *wallet->data->output;
        QVERIFY(walletOutput.installPayment && walletOutput.installPayment->isInstallment == true);
        QSet<qint64> statuses;
        for (const Order& order : walletOutput.orders) {
            statuses << *order.status;
        }
        // Every order status from 0 to 4 is present.
        QCOMPARE(statuses, (QSet<qint64>{0, 1, 2, 3, 4}));
        QCOMPARE(awaitTask(repository.getBalance())->data->balances.size(), 2u);
        const auto invoice = awaitTask(repository.getProformaInvoice("7101", true));
        const auto& items = invoice->data->output->orderItems;
        QCOMPARE(items.size(), 3u);
        // The third invoice item carries order number 3.
        QCOMPARE(items[2].order, std::optional<qint64>(3));
        // The invoice id "1" without instalment is refused.
        QVERIFY_THROWS_EXCEPTION(ClientErrorException, awaitTask(repository.getProformaInvoice("1", false)));
        // The interactive-token addresses: loopback pages of the gateway's own that name the key asked
        // for, each good for one visit.
        for (const char* key : {"LastInvoicePayment", "TransactionDetails"}) {
            const auto page = awaitTask(repository.openBrowser(key));
            QVERIFY(page->url && page->url->startsWith(baseUrl() + "/sample/pay?"));
            const Fetched shown = fetch(*page->url);
            QCOMPARE(shown.status, 200);
            QVERIFY(shown.body.contains(key));
            QCOMPARE(fetch(*page->url).status, 403);
        }

        // The captcha: a picture and a refused wrong code.
        const Json captcha =
            wire::decodeObject(awaitTask(m_api->get(QStringLiteral("/Idp/Account/GenerateCaptcha"))).body);
        const Fetched captchaPicture =
            fetch(QString::fromStdString(captcha["captchaImgUrl"].get<std::string>()));
        QVERIFY(!QImage::fromData(captchaPicture.body).isNull());
        // The code "1" is refused, together with the text and token from the same captcha answer.
        QVERIFY_THROWS_EXCEPTION(
            ClientErrorException,
            awaitTask(m_api->post(QStringLiteral("/Idp/Account/VerifyCaptcha"),
                                  wire::encode(Json{{"captchaText", captcha["captchaText"]},
                                                    {"captchaToken", captcha["captchaToken"]},
                                                    {"captchaCode", "1"}}),
                                  false)));
    }

    // The gateway's README lists its courses in a table: every row is a course the gateway serves, with
    // its title and package and the marks its answers carry, and every course served has its row.
    void readmeTellsTheCoursesAsServed() {
        // Needs the token set by walkThroughEveryEndpoint, which runs first.
        QVERIFY(m_token); // signed in by the walk
        QFile readme(QStringLiteral(LUMORA_SOURCE_DIR "/tools/sample_gateway/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
        struct Row {
            QString title;
            qint64 package = 0;
            QString apart;
        };
        std::map<qint64, Row> table;
        bool inTable = false;
        // The table starts after its header line and skips separator lines. The first following
        // line without a leading bar ends it.
        for (const QString& line : QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("| course | title | package |"))) {
                inTable = true;
                continue;
            }
            if (!inTable || line.startsWith(QLatin1String("|---"))) {
                continue;
            }
            if (!line.startsWith(QLatin1Char('|'))) {
                break;
            }
            const QStringList cells = line.split(QLatin1Char('|'));
            // A row such as "| 101 | t | 12 | x |" splits into six cells: an empty cell, four
            // values, and an empty cell.
            QCOMPARE(cells.size(), 6); // the outer bars leave an empty cell at each end
            bool number = false;
            const qint64 id = cells[1].trimmed().toLongLong(&number);
            QVERIFY2(number, qPrintable(line));
            const QString package = cells[3].trimmed();
            // Each course id may appear in only one row.
            QVERIFY2(table.find(id) == table.end(), qPrintable(line));
            // The package cell "none" is stored as 0, which matches a course found in no package
            // below.
            table[id] = {cells[2].trimmed(), package == QLatin1String("none") ? 0 : package.toLongLong(),
                         cells[4].trimmed()};
        }
        QVERIFY2(!table.empty(), "the README has no course table");

        const BlocRepository repository(m_api);
        const auto dashboard = awaitTask(repository.getDashboard());
        // Built from each package's details. A course in two packages keeps the last package
        // visited.
        std::map<qint64, qint64> packageOf;
        for (const auto& package : dashboard->data->packages) {
            const auto details = awaitTask(repository.getPackageDetails(QString::number(*package.id)));
            for (const auto& course : details->data->courses->courses) {
                packageOf[*course.id] = *package.id;
            }
        }
        QSet<qint64> completed;
        const auto completedCourses = awaitTask(repository.getCompletedCourses());
        for (const auto& course : completedCourses->data->output) {
            completed << *course.id;
        }
        // A mark counts as stated only when its key appears in backticks in the last column.
        const auto says = [](const Row& row, const char* key) {
            return row.apart.contains(QLatin1Char('`') + QLatin1String(key) + QLatin1Char('`'));
        };
        QSet<qint64> served;
        for (const auto& course : dashboard->data->courses->courses) {
            const qint64 id = *course.id;
            served << id;
            const auto row = table.find(id);
            // Every course on the dashboard must have a row.
            QVERIFY2(row != table.end(), qPrintable(QStringLiteral("course %1 has no row").arg(id)));
            const Row& told = row->second;
            const QString where = QStringLiteral("course %1").arg(id);
            QCOMPARE(told.title, course.title.value_or(QString()));
            // A course in no package must show 0.
            QVERIFY2(told.package == (packageOf.count(id) ? packageOf[id] : 0), qPrintable(where));
            QVERIFY2(says(told, "typeOfDisableCoursePeople") == (course.typeOfDisableCoursePeople == 1),
                     qPrintable(where));
            // The seenPercent mark is stated exactly for courses that have no progress value.
            QVERIFY2(says(told, "seenPercent") == !course.seenPercent.has_value(), qPrintable(where));
            QVERIFY2(told.apart.contains(QLatin1String("completed-courses page")) == completed.contains(id),
                     qPrintable(where));
            // One content request per course, to compare the instalment and approval marks.
            const auto content = awaitTask(repository.getCourseContent(QString::number(id)));
            const auto& output = *content->data->output;
            QVERIFY2(says(told, "notPayedInstallment") == output.notPayedInstallment.value_or(false),
                     qPrintable(where));
            QVERIFY2(says(told, "hasApprovedBefore") == output.course->hasApprovedBefore.value_or(false),
                     qPrintable(where));
        }
        QSet<qint64> rows;
        for (const auto& [id, row] : table) {
            rows << id;
        }
        // Equal sets: no row names a course the dashboard leaves out.
        QCOMPARE(rows, served);
    }

    // What a person can tell the gateway, to see the captcha, the sign-out and the update dialogs.
    void answersAsTold() {
        const BlocRepository repository(m_api);
        QVERIFY(m_token);
        // The control answers 200 on success. The next wallet request then fails with a client
        // error and calls the captcha callback once.
        QCOMPARE(fetch(baseUrl() + "/sample/control", "POST", R"({"fail":499})").status, 200);
        QVERIFY_THROWS_EXCEPTION(ClientErrorException, awaitTask(repository.getWallet()));
        QCOMPARE(m_captchas, 1);
        // The forced failure applies to a single request; the one after it succeeds.
        QVERIFY(awaitTask(repository.getWallet())->data); // only the next request

        QCOMPARE(fetch(baseUrl() + "/sample/control", "POST",
                       R"({"latestVersion":"1.3.0+130","forceUpdate":true})")
                     .status,
                 200);
        // "1.3.0+130" comes back with versionNumber "130", the part after the plus, together with
        // a forced update.
        const auto version = awaitTask(repository.appVersion());
        QCOMPARE(version->versionNumber, std::optional<QString>(QStringLiteral("130")));
        QCOMPARE(version->isForceUpdate, std::optional<bool>(true));
        QVERIFY(version->description && version->downloadLink);

        // An empty wallet: no last invoice, no orders; the balances stay.
        QCOMPARE(fetch(baseUrl() + "/sample/control", "POST", R"({"emptyWallet":true})").status, 200);
        // With an empty wallet, the instalment and orders are gone while the two balances remain.
        const auto empty = awaitTask(repository.getWallet());
        QVERIFY(!empty->data->output->installPayment);
        QVERIFY(empty->data->output->orders.empty());
        QCOMPARE(awaitTask(repository.getBalance())->data->balances.size(), 2u);
        QCOMPARE(fetch(baseUrl() + "/sample/control", "POST", R"({"emptyWallet":false})").status, 200);
        // Switching back restores the six orders.
        QCOMPARE(awaitTask(repository.getWallet())->data->output->orders.size(), 6u);

        QCOMPARE(fetch(baseUrl() + "/sample/control", "POST", R"({"delayMs":400})").status, 200);
        QElapsedTimer timer;
        timer.start();
        // The request must take at least the 400 ms delay.
        awaitTask(repository.getBalance());
        QVERIFY(timer.elapsed() >= 400);
        // Clears the delay and forces a 401. The client then clears the token once, leaving
        // m_token empty.
        QCOMPARE(fetch(baseUrl() + "/sample/control", "POST", R"({"delayMs":0,"fail":401})").status, 200);
        QVERIFY_THROWS_EXCEPTION(UnauthorisedException, awaitTask(repository.getBalance()));
        QCOMPARE(m_removed, 1);
        // A non-numeric fail value makes the control itself answer 400.
        QCOMPARE(fetch(baseUrl() + "/sample/control", "POST", R"({"fail":"x"})").status, 400);
    }

    // Only tokens this run of the gateway issued are accepted.
    void refusesForeignTokens() {
        const BlocRepository repository(m_api);
        // A well-formed token this run of the gateway did not issue.
        m_token = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJ4IiwiZXhwIjo5OTk5OTk5OTk5fQ.forged");
        QVERIFY_THROWS_EXCEPTION(UnauthorisedException, awaitTask(repository.getDashboard()));
        m_token.reset();
        // With no token at all, the dashboard is refused as well.
        QVERIFY_THROWS_EXCEPTION(UnauthorisedException, awaitTask(repository.getDashboard()));
    }
};

// Runs the slots under a core application with no GUI, which the network and event-loop code here
// need.
QTEST_GUILESS_MAIN(TestSampleGateway)
#include "tst_sample_gateway.moc"
