// The request-error family: which text the learner sees, and how a reply's body is read as text.

#include "zentrel_network/http_exception_advanced.h"
#include "zentrel_network/http_reply.h"

#include <QtTest>

#include <functional>

using namespace zentrel_network;

namespace {

// Builds a reply with the given status and body. An empty contentType adds no header at all, which
// lets the 302 row and the "no Content-Type" rows test a reply that has no Content-Type.
HttpReply reply(int status, QByteArray body, QByteArray contentType = "application/json; charset=utf-8") {
    HttpReply r;
    r.status = status;
    if (!contentType.isEmpty()) {
        r.headers.append({"Content-Type", contentType});
    }
    r.body = std::move(body);
    return r;
}

using Make = std::function<HttpExceptionAdvanced(HttpReply)>;

} // namespace

// QTest data columns can hold only types declared to the meta-type system, so the factory and
// reply types are declared here for QFETCH to read.
Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(HttpReply)

class TestHttpException : public QObject {
    Q_OBJECT
private slots:
    void message_data();
    void message();
    void membersWithoutReply_data();
    void membersWithoutReply();
    void bodyText_data();
    void bodyText();
    void bodyUtf8_data();
    void bodyUtf8();
};

// Each row pairs a factory that picks the exception kind with a reply and the text that
// toPersianMessageOrServerMessage must give. The rows show that the server's text is used only
// when "message" is a JSON string inside a top-level object of valid UTF-8; every other shape
// gives the kind's fixed text.
void TestHttpException::message_data() {
    QTest::addColumn<Make>("make");
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<QString>("expected");

    const Make client = [](HttpReply r) {
        return ClientErrorException(std::move(r));
    };
    const Make server = [](HttpReply r) {
        return ServerErrorException(std::move(r));
    };
    const Make unauthorised = [](HttpReply r) {
        return UnauthorisedException(std::move(r));
    };
    const Make redirection = [](HttpReply r) {
        return RedirectionException(std::move(r));
    };
    // The server kind gives this same client-error text, as the 503 and 500 rows show.
    const QString clientText = QStringLiteral("خطای سمت مشتری");

    // clang-format off
    QTest::newRow("400 with a server message")
        << client << reply(400, R"({"data":null,"message":"کد وارد شده صحیح نیست"})")
        << "کد وارد شده صحیح نیست";
    // An explicit null counts as no message, so the fixed text is used.
    QTest::newRow("400 with a null message") << client << reply(400, R"({"message":null})") << clientText;
    QTest::newRow("503 with HTML") << server
                                   << reply(503, "<html><body>Service Unavailable</body></html>", "text/html")
                                   << clientText;
    QTest::newRow("500 gives the client error text") << server << reply(500, "") << clientText;
    QTest::newRow("401 without a message")
        << unauthorised << reply(401, R"({"data":null,"httpStatusCode":401})") << "درخواست غیرمجاز";
    // A message that is not a string is never turned into text; the fixed text replaces it.
    QTest::newRow("message is a number") << client << reply(400, R"({"message":12})") << clientText;
    QTest::newRow("message is an object") << client << reply(400, R"({"message":{"text":"x"}})") << clientText;
    // An empty string is still a string message, so it is passed on as "" and not replaced by the
    // fixed text.
    QTest::newRow("message is the empty text") << client << reply(400, R"({"message":""})") << "";
    QTest::newRow("JSON array") << client << reply(400, R"([{"message":"x"}])") << clientText;
    QTest::newRow("empty body") << client << reply(400, "") << clientText;
    // The bytes "\xff\xfe" are not valid UTF-8, so the body cannot be read and the fixed text is
    // shown.
    QTest::newRow("body not UTF-8") << client << reply(400, "{\"message\":\"\xff\xfe\"}") << clientText;
    // For the message, the declared charset is ignored and the body is read as UTF-8.
    QTest::newRow("read as UTF-8 whatever the charset")
        << client << reply(400, R"({"message":"پیام"})", "application/json; charset=iso-8859-1") << "پیام";
    // The override is removed and one of the two closing isolates is dropped, because it has no
    // opener, while the matched isolate pair around " exe." stays.
    QTest::newRow("message with direction controls")
        << client << reply(400, R"({"message":"\u202eفایل\u2067 exe.\u2069\u2069"})") << "فایل\u2067 exe.\u2069";
    // With an empty content type no header is added, and the redirection text appears without any
    // body to read.
    QTest::newRow("302 without a body") << redirection << reply(302, "", "") << "ریدایرکت در اپلیکیشن مجاز نیست";
    // clang-format on
}

// Runs one row. It builds the exception through the factory, checks the shown text, and checks
// that the exception keeps the reply's status and body.
void TestHttpException::message() {
    QFETCH(Make, make);
    QFETCH(HttpReply, reply);
    QFETCH(QString, expected);
    // make takes its reply by value, so the row's reply stays intact for the comparisons below.
    const HttpExceptionAdvanced error = make(reply);
    QCOMPARE(error.toPersianMessageOrServerMessage(), expected);
    QCOMPARE(error.reply().status, reply.status);
    QCOMPARE(error.reply().body, reply.body);
    // The error's own text is the fixed one, never the body.
    QCOMPARE(QString::fromUtf8(error.what()), error.message());
}

// These kinds are raised without any reply, so each factory ignores its argument.
void TestHttpException::membersWithoutReply_data() {
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("no internet") << Make([](HttpReply) { return NoInternetConnectionException(); })
                                 << "اینترنت متصل نیست";
    QTest::newRow("time-out") << Make([](HttpReply) { return TimeOutException(); }) << "اتصال اینترنت ضعیف می باشد";
    QTest::newRow("developer") << Make([](HttpReply) { return DeveloperUnknownException(); })
                               << "کاربری اشتباه رخ داده با پشتیبانی تماس بگیرید";
    // clang-format on
}

// They carry an empty reply of status 999 and always give their fixed text.
void TestHttpException::membersWithoutReply() {
    QFETCH(Make, make);
    QFETCH(QString, expected);
    // Every factory here ignores this argument, so the status 999 checked below cannot come from
    // it.
    const HttpExceptionAdvanced error = make({});
    QCOMPARE(error.message(), expected);
    QCOMPARE(error.toPersianMessageOrServerMessage(), expected);
    QCOMPARE(error.reply().status, 999);
    QVERIFY(error.reply().headers.isEmpty());
    QVERIFY(error.reply().body.isEmpty());
}

// bodyText honours a charset it can decode, even when the parameter name is in capitals and the
// value is quoted. A missing header, a missing charset or an unknown charset falls back to UTF-8.
void TestHttpException::bodyText_data() {
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    const QByteArray persian = QStringLiteral("دوره").toUtf8();
    // clang-format off
    QTest::newRow("UTF-8 named") << QByteArray("application/json; charset=utf-8") << persian << "دوره";
    QTest::newRow("no charset: UTF-8") << QByteArray("application/json") << persian << "دوره";
    QTest::newRow("no Content-Type: UTF-8") << QByteArray() << persian << "دوره";
    QTest::newRow("unknown charset: UTF-8") << QByteArray("text/plain; charset=x-nothing") << persian << "دوره";
    // The single non-ASCII byte must come out as the é of the expected text, which shows the
    // Latin-1 label was applied.
    QTest::newRow("Latin-1 honoured") << QByteArray("text/plain; Charset=\"ISO-8859-1\"")
                                      << QByteArray("caf\xe9") << QString::fromUtf8("café");
    // These bytes, labelled windows-1256, must give the same word as the UTF-8 rows.
    QTest::newRow("Windows Arabic honoured")
        << QByteArray("text/plain; charset=windows-1256") << QByteArray("\xcf\xe6\xd1\xe5") << "دوره";
    // clang-format on
}

void TestHttpException::bodyText() {
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    // The status plays no part in bodyText; any value would do.
    QCOMPARE(reply(200, body, contentType).bodyText(), expected);
}

// asItStands is true when bodyUtf8 may return a QByteArray that shares r.body's data, and false
// when it must return a converted copy.
void TestHttpException::bodyUtf8_data() {
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    // Whether the body is UTF-8 as it stands, and so handed on without a copy.
    QTest::addColumn<bool>("asItStands");
    const QByteArray persian = QStringLiteral("{\"title\":\"دوره\"}").toUtf8();
    // clang-format off
    QTest::newRow("UTF-8 named") << QByteArray("application/json; charset=utf-8") << persian << true;
    // A UTF-8 label still counts when it is written in capitals and quoted.
    QTest::newRow("UTF-8 named in capitals") << QByteArray("application/json; charset=\"UTF-8\"") << persian << true;
    QTest::newRow("no charset") << QByteArray("application/json") << persian << true;
    QTest::newRow("no Content-Type") << QByteArray() << persian << true;
    // bodyText reads an unknown charset as UTF-8, yet the body is still not passed on as it
    // stands. Only a UTF-8 label or no label at all keeps the body.
    QTest::newRow("unknown charset") << QByteArray("text/plain; charset=x-nothing") << persian << false;
    QTest::newRow("Latin-1") << QByteArray("text/plain; charset=ISO-8859-1") << QByteArray("caf\xe9") << false;
    QTest::newRow("Windows Arabic") << QByteArray("text/plain; charset=windows-1256") << QByteArray("\xcf\xe6\xd1\xe5") << false;
    // A lead byte with no continuation makes the body invalid UTF-8, so it is not passed on
    // unchanged even under a JSON type with no charset.
    QTest::newRow("broken UTF-8") << QByteArray("application/json") << QByteArray("{\"a\":\"\xd8\"}") << false;
    // These three bytes encode a UTF-16 surrogate, which UTF-8 forbids, so the body does not count
    // as UTF-8 as it stands.
    QTest::newRow("encoded surrogate") << QByteArray() << QByteArray("\"\xed\xa0\x80\"") << false;
    // A leading byte order mark forces a converted copy whether or not UTF-8 is named.
    QTest::newRow("byte order mark, named") << QByteArray("application/json; charset=utf-8") << "\xEF\xBB\xBF" + persian << false;
    QTest::newRow("byte order mark, unnamed") << QByteArray() << "\xEF\xBB\xBF" + persian << false;
    // clang-format on
}

void TestHttpException::bodyUtf8() {
    // Always what the body text is in UTF-8; the body itself where that is the body.
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(bool, asItStands);
    const HttpReply r = reply(200, body, contentType);
    const QByteArray utf8 = r.bodyUtf8();
    // This holds in every row. The result always equals bodyText converted back to UTF-8, so
    // sharing the raw body is right only when the body already equals that conversion.
    QCOMPARE(utf8, r.bodyText().toUtf8());
    // isSharedWith is true only when both arrays point at the same data, which proves that no copy
    // was made.
    QCOMPARE(utf8.isSharedWith(r.body), asItStands);
}

// Runs the test object under a QCoreApplication, since no GUI is needed.
QTEST_GUILESS_MAIN(TestHttpException)
#include "tst_http_exception.moc"
