/*
 * Checks what the bloc repository sends and how it handles answers, using a fake gateway. Each
 * repository operation is stored by name in a table. The entry runs the operation to completion
 * and returns its result as text. A second table gives, for each name, the exact method, target,
 * body and authorisation the operation must send. Harness pairs the fake gateway with a real
 * ApiBaseHelper whose token callbacks read and clear a local token and count removals and captcha
 * prompts. initTestCase checks that the two tables hold the same names. The data-driven slots
 * replay every row, and the other slots feed crafted answers to test charset decoding, failure
 * passing, logging, large ids, direction marks and client lookup.
 */
#include "app_services/app_services.h"
#include "orvanta/cubits/bloc_repository/bloc_repository.h"

#include "await_task.h"
#include "fake_gateway.h"

#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/http_exception_advanced.h"
#include "zentrel_network/type_registry.h"

#include <QCoroTask>
#include <QTest>

#include <functional>
#include <map>

namespace wire = zentrel_network::wire;
using namespace app_services;
using namespace orvanta::cubits::bloc_repository;
using namespace zentrel_network;

using namespace orvanta::models;

namespace {

using models_test::awaitTask;
using orvanta::cubits::bloc_repository::BlocRepository;
using testing_support::FakeGateway;
using testing_support::FakeResponse;

// The same constant goes to the client in Harness and into the expected appVersion body, so the
// two always agree.
const QString kClientId = QStringLiteral("5b1f0c9e-3a47-4c2e-9d0b-7e61a2f4c8d3");
// Stored as the harness token. sendsRequest expects the Authorization header to be exactly "Bearer
// " followed by these bytes, so the client must pass the token through unchanged.
const QByteArray kToken = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiI3In0.c2ln";

// One operation of the repository, run to its end; the result as text (the model's JSON, or the body
// text of the three text operations).
using Operation = std::function<QString(const BlocRepository&)>;

// Gives every table entry the same QString result type by turning the decoded model back into
// JSON. The pointer is dereferenced without a check, so an operation that cannot decode must throw
// rather than return null.
template <class Model> QString modelText(const std::shared_ptr<const Model>& model) {
    return model->toJson();
}

// Fills every field with text that stresses the encoder: Persian letters, a zero-width non-joiner
// in job, embedded quotes in fieldOfStudy, and a URL with a query in nationalCodeImage. The
// "updateProfile" row of expectations() holds the exact bytes this must produce, so the two change
// together.
BlocRepository::ProfileUpdate fullUpdate() {
    BlocRepository::ProfileUpdate update;
    update.id = QStringLiteral("72cf27e7");
    update.firstName = QStringLiteral("سارا");
    update.lastName = QStringLiteral("محمدی");
    update.enFirstName = QStringLiteral("Sara");
    update.enLastName = QStringLiteral("Mohammadi");
    update.telephone = QStringLiteral("02188776655");
    update.nationalCode = QStringLiteral("0012345679");
    update.birthDate = QDate(2008, 4, 1);
    update.fatherName = QStringLiteral("رضا");
    update.job = QStringLiteral("دانش‌آموز");
    update.fieldOfStudy = QStringLiteral("علوم \"تجربی\"");
    update.email = QStringLiteral("sara@example.com");
    update.province = QStringLiteral("تهران");
    update.city = QStringLiteral("تهران");
    update.postalCode = QStringLiteral("1314567890");
    update.addressText = QStringLiteral("خیابان انقلاب، پلاک ۱۲");
    update.nationalCodeImage = QStringLiteral("http://127.0.0.1/files/1?download=1");
    return update;
}

// Built once, on first call, as a function-local static. The keys must match the
// Expected::operation names one for one; initTestCase enforces that, and lookups use at(), which
// throws on an unknown name.
const std::map<QString, Operation>& operations() {
    static const std::map<QString, Operation> table = {
        {"getProfile",
         [](const BlocRepository& r) {
             return modelText(awaitTask(r.getProfile("72cf27e7")));
         }},
        {"getProfile empty",
         [](const BlocRepository& r) {
             // An empty id still sends the query key, with an empty value, as the matching
             // expected target shows.
             return modelText(awaitTask(r.getProfile("")));
         }},
        {"getProfile escaped",
         [](const BlocRepository& r) {
             // Each of these characters would otherwise split the query, end it or start a
             // fragment. The expected target shows every one percent-encoded inside a single
             // value.
             return modelText(awaitTask(r.getProfile("a&b#c/d e?f=g")));
         }},
        {"updateProfile",
         [](const BlocRepository& r) {
             return modelText(awaitTask(r.updateProfile(fullUpdate())));
         }},
        {"updateProfile empty",
         [](const BlocRepository& r) {
             // A default ProfileUpdate. The expected body shows id as an empty string and every
             // optional field as null, with the address object still present.
             return modelText(awaitTask(r.updateProfile({})));
         }},
        {"uploadPracticeFile",
         [](const BlocRepository& r) {
             // The explicit length 12 keeps all of the bytes: "%PDF-1.4\r\n" is 10 bytes, plus the
             // NUL and the 0x01 that a plain literal would cut off at the NUL.
             return modelText(
                 awaitTask(r.uploadPracticeFile(QByteArray("%PDF-1.4\r\n\x00\x01", 12), "پاسخ.pdf")));
         }},
        {"getCourseContent",
         [](const BlocRepository& r) {
             return modelText(awaitTask(r.getCourseContent("501")));
         }},
        {"courseSessionFileReadCompleted",
         [](const BlocRepository& r) {
             // The text operations already return QString, so they skip modelText.
             return awaitTask(r.courseSessionFileReadCompleted(50111));
         }},
        {"courseSessionFileInProgress",
         [](const BlocRepository& r) {
             return awaitTask(r.courseSessionFileInProgress(7));
         }},
        {"openEnterRoomClass",
         [](const BlocRepository& r) {
             return modelText(awaitTask(r.openEnterRoomClass(501, 50124, 5012)));
         }},
        {"submitUserPractice",
         [](const BlocRepository& r) {
             // One call passes a null description and the other a null url; the expected bodies
             // show each absent value written as null, not dropped.
             return awaitTask(r.submitUserPractice(50131, std::nullopt, "http://127.0.0.1/files/9", "a.pdf"));
         }},
        {"submitUserPractice without url",
         [](const BlocRepository& r) {
             return awaitTask(r.submitUserPractice(50131, QStringLiteral("توضیح"), std::nullopt, "file"));
         }},
        {"getCompletedCourses",
         [](const BlocRepository& r) {
             return modelText(awaitTask(r.getCompletedCourses()));
         }},
        {"getDashboard",
         [](const BlocRepository& r) {
             return modelText(awaitTask(r.getDashboard()));
         }},
        {"getPackageDetails",
         [](const BlocRepository& r) {
             return modelText(awaitTask(r.getPackageDetails("12")));
         }},
        {"getPackageDetails escaped",
         [](const BlocRepository& r) {
             // An id that tries to add a second PackageId parameter and a fragment. The expected
             // target shows it encoded as one value.
             return modelText(awaitTask(r.getPackageDetails("12&PackageId=13#x/y")));
         }},
        {"getProformaInvoice",
         [](const BlocRepository& r) {
             return modelText(awaitTask(r.getProformaInvoice("7101", true)));
         }},
        {"getWallet",
         [](const BlocRepository& r) {
             return modelText(awaitTask(r.getWallet()));
         }},
        {"getBalance",
         [](const BlocRepository& r) {
             return modelText(awaitTask(r.getBalance()));
         }},
        {"openBrowser",
         [](const BlocRepository& r) {
             return modelText(awaitTask(r.openBrowser("LastInvoicePayment")));
         }},
        {"appVersion",
         [](const BlocRepository& r) {
             return modelText(awaitTask(r.appVersion()));
         }},
    };
    // The map is sorted by name, so the order of the entries above does not matter.
    return table;
}

// Holds base names only. emptyBody cuts the row name at its first space, so "submitUserPractice
// without url" also counts as a text operation.
const QStringList kTextOperations{"courseSessionFileReadCompleted", "courseSessionFileInProgress",
                                  "submitUserPractice"};

// The real client against the fake gateway, with a stored token.
struct Harness {
    // Records every request it receives; the tests read the requests back to compare method,
    // target, body and headers.
    FakeGateway gateway;
    // Starts signed in, so every request carries the bearer token until the remove callback clears
    // it.
    std::optional<QString> token = QString::fromLatin1(kToken);
    // Counts calls to the remove callback. sendsRequest expects 0; passesFailuresOn expects 1
    // after a 401.
    int removed = 0;
    // Counts calls to the captcha callback.
    int captchas = 0;
    std::shared_ptr<zentrel_network::ApiBaseHelper> api;

    // The lambdas capture this, so a Harness must stay where it was built for as long as api is in
    // use. Every test builds one on the stack and never moves it.
    Harness() {
        // Passes the has-token, read and remove callbacks, and leaves the fourth member
        // default-constructed.
        ApiBaseHelper::TokenSource tokens{[this] { return token.has_value(); },
                                          [this] { return token; },
                                          [this] {
                                              ++removed;
                                              token.reset();
                                          },
                                          {}};
        // The base URL comes from the fake gateway. The captcha callback only counts, and the
        // custom-behaviour callback ignores its model.
        api = std::make_shared<zentrel_network::ApiBaseHelper>(
            gateway.baseUrl(), [this] { ++captchas; }, [](const CustomBehaviorModel&) {}, kClientId, tokens);
    }
};

// What each operation must send: method, raw target, body bytes (for the upload: the file part's bytes)
// and whether it carries the bearer token.
struct Expected {
    // Must equal a key of operations(); it is also used as the QTest row name.
    const char* operation;
    const char* method;
    const char* target;
    // For the upload, this is the bytes of the single file part rather than the whole request
    // body.
    QByteArray body;
    // Defaults to true; only the appVersion row passes false.
    bool authorised = true;
};

// Built once, like operations(). Row order sets the order of the data rows but does not affect the
// results.
const std::vector<Expected>& expectations() {
    static const std::vector<Expected> table = {
        {"getProfile", "GET", "/People/api/People/GetById?peopleId=72cf27e7", ""},
        {"getProfile empty", "GET", "/People/api/People/GetById?peopleId=", ""},
        {"getProfile escaped", "GET", "/People/api/People/GetById?peopleId=a%26b%23c%2Fd%20e%3Ff%3Dg", ""},
        {"updateProfile", "PUT", "/People/api/People/BaseUpdatePeople",
         R"({"id":"72cf27e7","firstName":"سارا","lastName":"محمدی","enFirstName":"Sara","enLastName":"Mohammadi",)"
         R"("telephone":"02188776655","nationalCode":"0012345679","birthDate":"2008-04-01","fatherName":"رضا",)"
         "\"job\":\"دانش‌آموز\",\"fieldOfStudy\":\"علوم "
         "\\\"تجربی\\\"\",\"email\":\"sara@example.com\",\"province\":\"تهران\","
         R"("city":"تهران","address":{"postalCode":"1314567890","addressText":"خیابان انقلاب، پلاک ۱۲"},)"
         R"("nationalCodeImage":"http://127.0.0.1/files/1?download=1"})"},
        {"updateProfile empty", "PUT", "/People/api/People/BaseUpdatePeople",
         R"({"id":"","firstName":null,"lastName":null,"enFirstName":null,"enLastName":null,"telephone":null,)"
         R"("nationalCode":null,"birthDate":null,"fatherName":null,"job":null,"fieldOfStudy":null,"email":null,)"
         R"("province":null,"city":null,"address":{"postalCode":null,"addressText":null},"nationalCodeImage":null})"},
        {"uploadPracticeFile", "POST", "/FileManager/api/File/AddFiles",
         QByteArray("%PDF-1.4\r\n\x00\x01", 12)},
        {"getCourseContent", "POST", "/orvanta/api/Main/SessionDetails", R"({"id":"501","token":""})"},
        {"courseSessionFileReadCompleted", "POST", "/orvanta/api/Home/CourseSessionFileRead",
         R"({"coursSessionFileId":50111})"},
        {"courseSessionFileInProgress", "POST", "/orvanta/api/Home/CourseSessionFileInProgress",
         R"({"coursSessionFileId":7})"},
        {"openEnterRoomClass", "POST", "/orvanta/api/Home/LoginUrl",
         R"({"courseId":501,"courseSessionFileId":50124,"courseSessionId":5012})"},
        {"submitUserPractice", "POST", "/orvanta/api/Home/UserPractice",
         R"({"courseSessionFileId":50131,"description":null,"url":"http://127.0.0.1/files/9","urlName":"a.pdf"})"},
        {"submitUserPractice without url", "POST", "/orvanta/api/Home/UserPractice",
         R"({"courseSessionFileId":50131,"description":"توضیح","url":null,"urlName":"file"})"},
        {"getCompletedCourses", "GET", "/orvanta/api/Basket/UserCourses/1", ""},
        {"getDashboard", "GET", "/orvanta/api/Basket/UserAllCourseAndPackage", ""},
        {"getPackageDetails", "GET", "/orvanta/api/Basket/UserPackageCoursesV2?PackageId=12", ""},
        {"getPackageDetails escaped", "GET",
         "/orvanta/api/Basket/UserPackageCoursesV2?PackageId=12%26PackageId%3D13%23x%2Fy", ""},
        {"getProformaInvoice", "POST", "/orvanta/api/Basket/Bill", R"({"id":"7101","isInstallment":true})"},
        {"getWallet", "GET", "/orvanta/api/Basket/Wallet", ""},
        {"getBalance", "GET", "/Wallet/api/Credit/BalanceV2", ""},
        {"openBrowser", "POST", "/idp/Account/GetInteractiveTokenUrl", R"({"key":"LastInvoicePayment"})"},
        // The version check goes out without the token even while a learner is signed in.
        {"appVersion", "POST", "/Idp/Tenant/Version",
         QByteArray(R"({"ApplicationName":"Lumora","TenantId":")") + kClientId.toLatin1() + "\"}", false},
    };
    // The profile rows show that the flat postalCode and addressText of ProfileUpdate are sent
    // nested under "address".
    return table;
}

} // namespace

class TestBlocRepository : public QObject {
    Q_OBJECT
private slots:
    // The application name is set first because the appVersion request body carries it. The checks
    // below then prove the two tables are one to one: every operation has a row, and the counts
    // match.
    void initTestCase() {
        app_services::AppServices::instance().setApplicationName(QStringLiteral("Lumora"));
        // Every operation of the table has its expected request.
        QStringList expected;
        for (const Expected& e : expectations()) {
            expected << QString::fromLatin1(e.operation);
        }
        for (const auto& [name, run] : operations()) {
            QVERIFY2(expected.contains(name), qPrintable(name));
        }
        // With n distinct map keys, all found among exactly n names, the list has no duplicate and
        // no extra row.
        QCOMPARE(expected.size(), qsizetype(operations().size()));
    }

    // Every operation: method, raw target, body bytes (key order and nulls) and the bearer token.
    void sendsRequest_data() {
        // One column per Expected field, in the same order as the stream below.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("authorised");
        for (const Expected& e : expectations()) {
            // clang-format off
            QTest::newRow(e.operation) << QString::fromLatin1(e.operation) << QByteArray(e.method)
                                       << QByteArray(e.target) << e.body << e.authorised;
            // clang-format on
        }
    }
    // Registers the route only for the expected method and target, answering 200 with "{}". An
    // operation whose model cannot be read from "{}", or whose request misses the route, throws.
    // That is ignored, because only the outgoing request is judged.
    void sendsRequest() {
        QFETCH(QString, operation);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        QFETCH(bool, authorised);
        Harness h;
        h.gateway.on(method, target, FakeResponse::json(200, "{}"));
        try {
            // A temporary repository over the harness client. Its result is discarded.
            operations().at(operation)(BlocRepository(h.api));
        } catch (const std::exception&) {
            // A request the route does not match is answered 404; what was sent is compared below.
        }

        // Exactly one request: no retry and no extra call.
        QCOMPARE(h.gateway.requestCount(), 1);
        const auto& request = h.gateway.requests().at(0);
        QCOMPARE(request.method, method);
        QCOMPARE(request.target, target);
        // Only the upload sends multipart parts. It must send one part named ListFiles with the
        // Persian file name, and its bytes must include the NUL.
        if (request.parts) {
            QCOMPARE(request.parts->size(), 1);
            QCOMPARE(request.parts->at(0).name, QByteArray("ListFiles"));
            QCOMPARE(QString::fromUtf8(request.parts->at(0).fileName), QStringLiteral("پاسخ.pdf"));
            QCOMPARE(request.parts->at(0).body, body);
        } else {
            QCOMPARE(request.body, body);
        }
        // The header must be present exactly when the row says authorised, so appVersion is
        // checked for its absence.
        QCOMPARE(request.hasHeader("Authorization"), authorised);
        if (authorised) {
            QCOMPARE(request.header("Authorization"), "Bearer " + kToken);
        }
        // No answer in this test should have cleared the stored token.
        QCOMPARE(h.removed, 0);
    }

    // A 200 without a body: no model can be read from it, while the text operations give the empty text.
    void emptyBody_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        for (const Expected& e : expectations()) {
            // clang-format off
            QTest::newRow(e.operation)
                << QString::fromLatin1(e.operation) << QByteArray(e.method) << QByteArray(e.target);
            // clang-format on
        }
    }
    // A 200 with an empty body. Text operations must give a null QString, and every model
    // operation must throw DecodeError rather than return an empty model.
    void emptyBody() {
        QFETCH(QString, operation);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        Harness h;
        h.gateway.on(method, target, FakeResponse::json(200, ""));
        const BlocRepository repository(h.api);
        // section(' ', 0, 0) keeps the text before the first space. "submitUserPractice without
        // url" becomes "submitUserPractice" and is found; "getProfile empty" becomes "getProfile"
        // and is not.
        if (kTextOperations.contains(operation.section(QLatin1Char(' '), 0, 0))) {
            QCOMPARE(operations().at(operation)(repository), QString());
        } else {
            QVERIFY_THROWS_EXCEPTION(wire::DecodeError, operations().at(operation)(repository));
        }
        // Even when decoding fails, the request was sent once.
        QCOMPARE(h.gateway.requestCount(), 1);
    }

    // The answer text is decoded by the charset it declares; without one, or with one nobody knows, it is
    // UTF-8, so Persian text arrives intact.
    void decodesByCharset_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("fullName");
        // Raw UTF-8 bytes of a Persian name. They decode correctly only if UTF-8 is used when no
        // charset, or an unknown one, is declared.
        const QByteArray persian = R"({"data":{"peopleInfo":{"fullName":"سارا محمدی"}}})";
        // clang-format off
        QTest::newRow("no charset") << QByteArray("application/json") << persian << QStringLiteral("سارا محمدی");
        QTest::newRow("unknown charset") << QByteArray("application/json; charset=x-unheard-of") << persian
                                         << QStringLiteral("سارا محمدی");
        QTest::newRow("utf-8") << QByteArray("application/json; charset=UTF-8") << persian
                               << QStringLiteral("سارا محمدی");
        // Byte 0xE9 is é in ISO-8859-1 but not a valid UTF-8 sequence on its own, so this row
        // passes only if the declared charset is honoured.
        QTest::newRow("declared latin-1")
            << QByteArray("application/json; charset=ISO-8859-1")
            << QByteArray("{\"data\":{\"peopleInfo\":{\"fullName\":\"Jos\xE9\"}}}") << QStringLiteral("José");
        // clang-format on
    }
    void decodesByCharset() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, fullName);
        Harness h;
        // FakeResponse::text lets each row send its own Content-Type header.
        h.gateway.on("GET", "/People/api/People/GetById?peopleId=7",
                     FakeResponse::text(200, body, contentType));
        const auto model = awaitTask(BlocRepository(h.api).getProfile("7"));
        // Compared through the model's nested optionals; a null peopleInfo or data would fail by
        // dereference, not by comparison.
        QCOMPARE(model->data->peopleInfo->fullName, std::optional<QString>(fullName));
    }

    // The repository adds nothing to the client's failures: they reach the caller as they are.
    void passesFailuresOn() {
        Harness h;
        // Four routes: a 500 with a server message, a 401, and a 200 HTML page for both a model
        // operation and a text operation.
        h.gateway.on("GET", "/orvanta/api/Basket/Wallet", FakeResponse::json(500, R"({"message":"خطا"})"));
        h.gateway.on("POST", "/orvanta/api/Home/CourseSessionFileRead", FakeResponse::json(401, "{}"));
        h.gateway.on("GET", "/Wallet/api/Credit/BalanceV2", FakeResponse::text(200, "<html>", "text/html"));
        h.gateway.on("POST", "/orvanta/api/Home/UserPractice",
                     FakeResponse::text(200, "<html>", "text/html"));
        const BlocRepository repository(h.api);
        try {
            awaitTask(repository.getWallet());
            QFAIL("a 500 answer was taken as a wallet");
        } catch (const ServerErrorException& error) {
            // The server's own message reaches the caller unchanged.
            QCOMPARE(error.toPersianMessageOrServerMessage(), QStringLiteral("خطا"));
        }
        QVERIFY_THROWS_EXCEPTION(UnauthorisedException,
                                 awaitTask(repository.courseSessionFileReadCompleted(1)));
        // The 401 cleared the token once, through the harness remove callback.
        QCOMPARE(h.removed, 1);
        // HTML sent to a model operation cannot be decoded.
        QVERIFY_THROWS_EXCEPTION(wire::DecodeError, awaitTask(repository.getBalance()));
        // A text operation returns the same HTML body as it came, without checking its type.
        QCOMPARE(awaitTask(repository.submitUserPractice(1, std::nullopt, std::nullopt, "f")),
                 QStringLiteral("<html>"));
    }

    // Answer bodies hold personal data and one-time sign-in addresses: nothing of them reaches the log.
    void logsNoAnswerBody() {
        // Static because the handler lambda must not capture, so that it converts to a plain
        // function pointer. It is cleared first so earlier runs leave nothing behind.
        static QStringList messages;
        messages.clear();
        // Every message logged from here to the restore below is collected.
        const auto previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
        Harness h;
        h.gateway.on("GET", "/People/api/People/GetById?peopleId=7",
                     FakeResponse::json(200, R"({"data":{"peopleInfo":{"nationalCode":"0012345679"}}})"));
        h.gateway.on("POST", "/idp/Account/GetInteractiveTokenUrl",
                     FakeResponse::json(200, "{\"url\":\"https://pay.example/once?ticket=s3cr3t\"}"));
        // The balance answer puts the same digits in a place that fails to decode. This checks
        // that the failure path does not log them either.
        h.gateway.on("GET", "/Wallet/api/Credit/BalanceV2",
                     FakeResponse::json(200, R"({"data":{"totalBalance":"0012345679"}})"));
        const BlocRepository repository(h.api);
        awaitTask(repository.getProfile("7"));
        awaitTask(repository.openBrowser("LastInvoicePayment"));
        QVERIFY_THROWS_EXCEPTION(wire::DecodeError, awaitTask(repository.getBalance()));
        // Restored before the checks, so the test's own failure messages go to the previous
        // handler.
        qInstallMessageHandler(previous);
        for (const QString& message : messages) {
            // The same digits are searched for, whether they came from the profile or from the
            // balance failure.
            QVERIFY2(!message.contains(QLatin1String("0012345679")) &&
                         !message.contains(QLatin1String("s3cr3t")),
                     qPrintable(message));
        }
    }

    // A profile whose education level nests 100,000 levels deep (200 KB, enough to exhaust a thread's
    // stack while it is copied) is refused with the decoding error, like any other unreadable answer.
    void deepAnswerFailsCleanly() {
        Harness h;
        // 100,000 opening and 100,000 closing brackets make 200,000 bytes of nesting, plus the
        // short wrapper.
        const int depth = 100000;
        const QByteArray body = R"({"data":{"peopleInfo":{"fullName":"سارا","educationRate":)" +
                                QByteArray(depth, '[') + QByteArray(depth, ']') + "}}}";
        h.gateway.on("GET", "/People/api/People/GetById?peopleId=7", FakeResponse::json(200, body));
        // The answer is refused with the ordinary decoding error, without crashing.
        QVERIFY_THROWS_EXCEPTION(wire::DecodeError, awaitTask(BlocRepository(h.api).getProfile("7")));
        QCOMPARE(h.gateway.requestCount(), 1);
    }

    // An order id past 2^53 arrives as the id the gateway sent, so its invoice is the one that opens.
    void walletIdsArriveExact() {
        // Both ids are above 2^53, where a double cannot hold every integer, so 9007199254740993
        // would be rounded if parsed as a double.
        Harness h;
        h.gateway.on("GET", "/orvanta/api/Basket/Wallet",
                     FakeResponse::json(200, R"({"data":{"output":{"installPayment":{"id":9007199254740995},)"
                                             R"("orders":[{"id":9007199254740993,"price":120000}]}}})"));
        const auto wallet = awaitTask(BlocRepository(h.api).getWallet());
        // integerValue() must return the exact value the gateway sent.
        QCOMPARE(wallet->data->output->orders.at(0).id->integerValue(), qint64(9007199254740993));
        QCOMPARE(wallet->data->output->installPayment->id->integerValue(), qint64(9007199254740995));
    }

    // Texts reach the models and the failure messages without direction embeddings or overrides, and
    // with isolates only in pairs, so no name from the gateway can be drawn as another.
    void directionControlsFromTheGateway() {
        Harness h;
        // U+202E is a right-to-left override and U+202C a pop directional formatting. The order
        // description has a matched RLI/PDI pair (U+2067, U+2069), a stray extra PDI, and an LRI
        // (U+2066) that is never closed.
        h.gateway.on("GET", "/orvanta/api/Basket/Wallet",
                     FakeResponse::json(200, R"({"data":{"output":{"installPayment":{"description":)"
                                             R"("\u202eexe.txt\u202c"},"orders":[{"id":1,)"
                                             R"("description":"\u2067a\u2069\u2069 b\u2066"}]}}})"));
        // The 500 message is wrapped in a right-to-left embedding (U+202B) and a pop.
        h.gateway.on("GET", "/Wallet/api/Credit/BalanceV2",
                     FakeResponse::json(500, R"({"message":"\u202bخطا\u202c"})"));
        const BlocRepository repository(h.api);
        const auto wallet = awaitTask(repository.getWallet());
        // The override and its pop are dropped, leaving the plain text.
        QCOMPARE(wallet->data->output->installPayment->description, std::optional<QString>(u"exe.txt"_qs));
        // The matched isolate pair stays; the stray PDI and the unclosed LRI are removed.
        QCOMPARE(wallet->data->output->orders.at(0).description,
                 std::optional<QString>(u"\u2067a\u2069 b"_qs));
        try {
            awaitTask(repository.getBalance());
            QFAIL("a 500 answer was taken as a balance");
        } catch (const ServerErrorException& error) {
            // The embedding is stripped from the failure message as well.
            QCOMPARE(error.toPersianMessageOrServerMessage(), u"خطا"_qs);
        }
    }

    // Made without a client, the repository takes the one registered for the application.
    void takesTheRegisteredClient() {
        // The registry is shared across the application, so it is cleared both before and after
        // use. That way h.api is not left registered once the harness is destroyed.
        Harness h;
        h.gateway.on("GET", "/orvanta/api/Basket/Wallet",
                     FakeResponse::json(200, R"({"data":{"output":{"orders":[]}}})"));
        auto& registry = app_services::AppServices::instance().typeRegistry();
        registry.clear();
        // With nothing registered, the default-constructed repository fails with RegistryError.
        QVERIFY_THROWS_EXCEPTION(zentrel_network::RegistryError, awaitTask(BlocRepository().getWallet()));
        // Registers the harness client as the application's ApiBaseHelper.
        registry.registerValue<zentrel_network::ApiBaseHelper>(h.api);
        const auto wallet = awaitTask(BlocRepository().getWallet());
        QVERIFY(wallet->data->output);
        registry.clear();
        // One request in all, which shows the failed first attempt sent nothing.
        QCOMPARE(h.gateway.requestCount(), 1);
    }
};

// Runs the slots under a core application with no GUI.
QTEST_GUILESS_MAIN(TestBlocRepository)
#include "tst_bloc_repository.moc"
