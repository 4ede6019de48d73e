/*
 * Checks the readers and writers of the answer models against JSON text. Each top-level model is
 * reached by name through a table of function pointers that read the text and write the record
 * back to Json. Most cases then look up one value with a JSON pointer, or check that the read
 * throws wire::DecodeError. The cases cover sorting of sessions and session files by "order",
 * per-field number and text rules, exact 64-bit ids, rejection of non-object bodies, and the order
 * of keys the writers put out. A final case reads a full fixture file and compares what is written
 * back with the source.
 */
#include "orvanta/models/balance_model.h"
#include "orvanta/models/completed_courses_model.h"
#include "orvanta/models/course_content_model.h"
#include "orvanta/models/dashboard_model.h"
#include "orvanta/models/enter_online_course_room_model.h"
#include "orvanta/models/open_browser_model.h"
#include "orvanta/models/package_details_model.h"
#include "orvanta/models/practice_upload_model.h"
#include "orvanta/models/profile_model.h"
#include "orvanta/models/proforma_invoice_model.h"
#include "orvanta/models/wallet_model.h"

#include <QFile>
#include <QTest>
#include <QTimeZone>

#include <map>

namespace wire = zentrel_network::wire;
using namespace orvanta::models;

namespace {

using wire::Json;

// Reads with the model's static fromJson and converts the result straight back with toMap, so
// every reader in the table has the same signature. Any DecodeError thrown by fromJson passes
// through to the caller.
template <class Model> Json readAndWriteBack(const QString& text) {
    return Model::fromJson(text).toMap();
}

// A record made with no values, written.
template <class Record> Json writeEmpty() {
    // Value-initialises the record, so its optionals stay empty and its lists stay empty before it
    // is written.
    return Record{}.toMap();
}

// Every top-level answer, read from its JSON text and written back, so a case can look at any value the
// reader kept through a JSON pointer.
const std::map<QString, Json (*)(const QString&)>& readers() {
    // Built once on first call as a function-local static. Both readAndWrite and
    // rejectsNonObjectAnswers iterate or search this same table, so adding a model here adds it to
    // both.
    static const std::map<QString, Json (*)(const QString&)> table = {
        {"CourseContentModel", &readAndWriteBack<CourseContentModel>},
        {"ProfileModel", &readAndWriteBack<ProfileModel>},
        {"DashboardModel", &readAndWriteBack<DashboardModel>},
        {"PackageDetailsModel", &readAndWriteBack<PackageDetailsModel>},
        {"CompletedCoursesModel", &readAndWriteBack<CompletedCoursesModel>},
        {"WalletModel", &readAndWriteBack<WalletModel>},
        {"BalanceModel", &readAndWriteBack<BalanceModel>},
        {"ProformaInvoiceModel", &readAndWriteBack<ProformaInvoiceModel>},
        {"OpenBrowserModel", &readAndWriteBack<OpenBrowserModel>},
        {"EnterOnlineCourseRoomModel", &readAndWriteBack<EnterOnlineCourseRoomModel>},
        {"PracticeUploadModel", &readAndWriteBack<PracticeUploadModel>},
    };
    return table;
}

// A name that is not in the table calls qFatal, which aborts the whole test run instead of failing
// one row. Every model name in a data row must therefore match a key exactly.
Json readAndWrite(const QString& model, const QString& text) {
    const auto found = readers().find(model);
    if (found == readers().end()) {
        qFatal("no reader for %s", qPrintable(model));
    }
    return found->second(text);
}

// The keys come out in the order items() yields them. writesKeysInOrder compares this list
// order-sensitively, so it also checks that the Json type keeps insertion order.
QStringList keysOf(const Json& object) {
    QStringList keys;
    for (const auto& [key, value] : object.items()) {
        keys << QString::fromStdString(key);
    }
    return keys;
}

// Used to compare values as encoded text rather than as Json values, where different number
// representations could compare equal.
QString jsonText(const Json& value) {
    return QString::fromUtf8(wire::encode(value));
}

// Wraps a sessions array in the data/output envelope that CourseContentModel reads. The argument
// is inserted as raw JSON text, not quoted.
QString sessionsWithOrders(const QString& sessions) {
    return QStringLiteral(R"({"data":{"output":{"sessions":%1}}})").arg(sessions);
}

// A session without an id shows up as -1, so the id list keeps one entry for every session.
QList<qint64> sessionIds(const CourseContentModel& model) {
    QList<qint64> ids;
    for (const Session& session : model.data->output->sessions) {
        ids << session.id.value_or(-1);
    }
    return ids;
}

} // namespace

// QTEST_APPLESS_MAIN runs these slots without creating an application object. Each *_data slot
// fills the rows for the slot of the same name without the suffix.
class TestAnswerModels : public QObject {
    Q_OBJECT
private slots:
    // The run is for the zone CTest asked for (UTC, and Tehran for the skipped Nowruz midnight).
    void initTestCase() {
        // When the variable is unset or empty, any system zone is accepted. The birth-date row
        // built in readsValue_data then picks its expected text from whatever zone is in effect.
        const QByteArray expected = qgetenv("LUMORA_EXPECT_ZONE");
        if (!expected.isEmpty()) {
            QCOMPARE(QTimeZone::systemTimeZone().id(), expected);
        }
    }

    // Sessions and the items of each session come out in ascending "order"; equal orders keep the
    // answer's order; an element without an order fails a list of two or more.
    void sortsSessionsByOrder_data() {
        QTest::addColumn<QString>("sessions");
        // An empty list marks a row whose read must throw, except the "[]" row, where an empty
        // list is the expected result.
        QTest::addColumn<QList<qint64>>("ids"); // empty: the read fails
        // clang-format off
        QTest::newRow("3 1 2") << R"([{"id":30,"order":3},{"id":10,"order":1},{"id":20,"order":2}])"
                               << QList<qint64>{10, 20, 30};
        // Orders 2,1,2,1 for ids 1,2,3,4: ids 2 and 4 have order 1 and keep their input order,
        // then ids 1 and 3 follow. That gives 2,4,1,3, which only a stable sort produces.
        QTest::newRow("equal orders stay in answer order")
            << R"([{"id":1,"order":2},{"id":2,"order":1},{"id":3,"order":2},{"id":4,"order":1}])"
            << QList<qint64>{2, 4, 1, 3};
        QTest::newRow("negative order") << R"([{"id":1,"order":0},{"id":2,"order":-5}])" << QList<qint64>{2, 1};
        // A single session needs no order to be sorted, so it reads even though "order" is
        // missing.
        QTest::newRow("one element without order") << R"([{"id":7}])" << QList<qint64>{7};
        // Once two or more elements are present, each one must carry an order. A missing order and
        // a null order both fail.
        QTest::newRow("two, one without order") << R"([{"id":1,"order":1},{"id":2}])" << QList<qint64>{};
        QTest::newRow("two, one with null order")
            << R"([{"id":1,"order":null},{"id":2,"order":1}])" << QList<qint64>{};
        // An order written as 1.0 is not accepted as an integer, even though its value is whole.
        QTest::newRow("order with a fraction") << R"([{"id":1,"order":1.0},{"id":2,"order":2}])" << QList<qint64>{};
        // Shares the empty expected list with the failing rows, but is told apart by its "[]" text
        // in sortsSessionsByOrder.
        QTest::newRow("empty") << "[]" << QList<qint64>{};
        // clang-format on
    }
    void sortsSessionsByOrder() {
        QFETCH(QString, sessions);
        QFETCH(QList<qint64>, ids);
        const QString text = sessionsWithOrders(sessions);
        // Empty expected ids mean a failed read for every row but "[]". An empty sessions array
        // reads and yields an empty id list.
        if (ids.isEmpty() && sessions != QLatin1String("[]")) {
            QVERIFY_THROWS_EXCEPTION(wire::DecodeError, CourseContentModel::fromJson(text));
            return;
        }
        QCOMPARE(sessionIds(CourseContentModel::fromJson(text)), ids);
    }

    // The sessions come out sorted first, so the session with id 1 becomes index 0. Its single
    // file has no order and is allowed. The three files of session 2 are then sorted by their own
    // order.
    void sortsSessionFilesWithinEachSession() {
        const auto model = CourseContentModel::fromJson(sessionsWithOrders(R"([
            {"id":2,"order":2,"sessionFiles":[{"id":23,"order":3},{"id":21,"order":1},{"id":22,"order":2}]},
            {"id":1,"order":1,"sessionFiles":[{"id":11}]}])"));
        const auto& sessions = model.data->output->sessions;
        // The sizes are compared with unsigned literals, matching the unsigned size type the list
        // returns.
        QCOMPARE(sessions.size(), 2u);
        QCOMPARE(sessions[0].sessionFiles.size(), 1u);
        QCOMPARE(*sessions[0].sessionFiles[0].id, 11);
        QList<qint64> files;
        for (const SessionFile& file : sessions[1].sessionFiles) {
            files << *file.id;
        }
        QCOMPARE(files, (QList<qint64>{21, 22, 23}));
        // The writer keeps the sorted order.
        const Json written = model.toMap();
        // Index 1 is session id 2 after sorting. Its first written file has id 21 even though the
        // input listed file 23 first.
        QCOMPARE(written["data"]["output"]["sessions"][1]["sessionFiles"][0]["id"].get<int>(), 21);

        // The same rule as for sessions holds inside a session: two files where one lacks an order
        // fail the whole read.
        QVERIFY_THROWS_EXCEPTION(
            wire::DecodeError, CourseContentModel::fromJson(sessionsWithOrders(
                                   R"([{"id":1,"order":1,"sessionFiles":[{"id":1,"order":1},{"id":2}]}])")));
    }

    // One value read through a model and written back: the kept value, or a failed read. Covers the
    // integer/number/text rules that differ between answers, absent records and null lists.
    void readsValue_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("pointer");
        // The pointer selects one value from the written-back Json. An empty pointer with a
        // non-empty expected value compares the whole document.
        QTest::addColumn<QString>("expected"); // JSON text; empty: the read fails

        // Three templates put the same hour value into three different record types, which apply
        // different rules. Each %1 is replaced with raw JSON, so a quoted argument becomes a
        // string.
        const QString fileHour = R"({"data":{"output":{"sessions":[{"sessionFiles":[{"hour":%1}]}]}}})";
        const QString classHour = R"({"data":{"output":{"course":{"onlineCourses":[{"hour":%1}]}}}})";
        // Both %1 placeholders take the same argument, so hour and completedHour receive the same
        // value in these rows.
        const QString cardHour = R"({"data":{"courses":{"courses":[{"hour":%1,"completedHour":%1}]}}})";
        // clang-format off
        QTest::newRow("item hour integer")
            << "CourseContentModel" << fileHour.arg("90") << "/data/output/sessions/0/sessionFiles/0/hour"
            << "90";
        // A file's hour must be a JSON integer. Both 90.0 and the string "90" make the read fail.
        QTest::newRow("item hour with fraction") << "CourseContentModel" << fileHour.arg("90.0") << "" << "";
        QTest::newRow("item hour as text") << "CourseContentModel" << fileHour.arg(R"("90")") << "" << "";
        QTest::newRow("class hour with fraction") << "CourseContentModel" << classHour.arg("90.0") << "" << "";
        QTest::newRow("class hour integer")
            << "CourseContentModel" << classHour.arg("90") << "/data/output/course/onlineCourses/0/hour"
            << "90";
        // On a dashboard course card, hour is text and is written back as a string. A bare number
        // for hour fails the read.
        QTest::newRow("card hour text")
            << "DashboardModel" << cardHour.arg(R"("12")") << "/data/courses/courses/0/hour"
            << R"("12")";
        QTest::newRow("card hour number") << "DashboardModel" << cardHour.arg("12") << "" << "";
        // completedHour accepts a non-integer number and writes it back unchanged as 12.5.
        QTest::newRow("card completedHour any")
            << "DashboardModel"
            << R"({"data":{"courses":{"courses":[{"completedHour":12.5}]}}})"
            << "/data/courses/courses/0/completedHour"
            << "12.5";
        // A null fileType is held as an empty optional and written as null, like a missing key.
        QTest::newRow("item fileType null stays absent")
            << "CourseContentModel"
            << R"({"data":{"output":{"sessions":[{"sessionFiles":[{"fileType":null}]}]}}})"
            << "/data/output/sessions/0/sessionFiles/0/fileType"
            << "null";

        const QString walletOrder =
            R"({"httpStatusCode":%1,"data":{"output":{"orders":[{"id":%2,"price":%3}]}}})";
        // In a wallet order, id and price accept any JSON number. Here id 12.5 stays 12.5 and
        // price 1e3 compares equal to 1000. The order's other keys are written as null because
        // they were absent from the input.
        QTest::newRow("wallet numbers with fraction")
            << "WalletModel" << walletOrder.arg("200.0", "12.5", "1e3") << "/data/output/orders/0"
            << R"({"id":12.5,"price":1000,
            "createdDate":null,"description":null,"status":null,"isInstallment":null})";
        // The wallet envelope's httpStatusCode also accepts a fraction, while the balance envelope
        // below rejects 200.0.
        QTest::newRow("wallet status code with fraction")
            << "WalletModel" << walletOrder.arg("200.5", "1", "1") << "/httpStatusCode"
            << "200.5";
        // A number type is enforced: the string "1" as an order id fails, even though number
        // values with fractions are allowed.
        QTest::newRow("wallet id as text") << "WalletModel" << walletOrder.arg("200", R"("1")", "1") << "" << "";
        // An order's status must be an integer, so 1.0 fails, unlike id and price in the same
        // record.
        QTest::newRow("wallet order status with fraction")
            << "WalletModel"
            << R"({"data":{"output":{"orders":[{"status":1.0}]}}})"
            << ""
            << "";
        QTest::newRow("wallet instalment id with fraction")
            << "WalletModel"
            << R"({"data":{"output":{"installPayment":{"id":4.5,"price":100}}}})"
            << "/data/output/installPayment/id"
            << "4.5";
        // A missing installPayment stays absent and is written as null, not as an empty object.
        QTest::newRow("wallet without installPayment") << "WalletModel"
                                                       << R"({"data":{"output":{"orders":[]}}})"
                                                       << "/data/output/installPayment"
                                                       << "null";

        // Balance ids must be integers, so 3.0 fails the read.
        QTest::newRow("balance id with fraction") << "BalanceModel"
                                                  << R"({"data":{"balances":[{"id":3.0}]}})"
                                                  << ""
                                                  << "";
        QTest::newRow("balance status code with fraction") << "BalanceModel"
                                                           << R"({"httpStatusCode":200.0,"data":{}})"
                                                           << ""
                                                           << "";
        // Balance amounts are plain numbers: 1250.75 and the total 0.5 read and are written back
        // unchanged.
        QTest::newRow("balance amounts with fraction")
            << "BalanceModel"
            << R"({"data":{"totalFreazeBalance":0.5,"balances":[{"id":3,"availableBalance":1250.75}]}})"
            << "/data/balances/0/availableBalance"
            << "1250.75";
        QTest::newRow("balance totals with fraction") << "BalanceModel"
                                                      << R"({"data":{"totalFreazeBalance":0.5}})"
                                                      << "/data/totalFreazeBalance"
                                                      << "0.5";
        // A missing balances list is written as an empty array, not as null.
        QTest::newRow("balance without balances") << "BalanceModel"
                                                  << R"({"data":{"totalBalance":10}})"
                                                  << "/data/balances"
                                                  << "[]";

        // The invoice envelope accepts fractional status codes, in contrast to the balance
        // envelope above.
        QTest::newRow("invoice status codes with fraction")
            << "ProformaInvoiceModel"
            << R"({"zntStatusCode":1.5,"data":{"output":{"status":2.5}}})"
            << "/zntStatusCode"
            << "1.5";
        // An invoice line id must be an integer, so 1.5 fails.
        QTest::newRow("invoice line id with fraction") << "ProformaInvoiceModel"
                                                       << R"({"data":{"output":{"orderItems":[{"id":1.5}]}}})"
                                                       << ""
                                                       << "";
        // giftTitle accepts a number and writes the number back rather than turning it into text.
        QTest::newRow("invoice giftTitle number") << "ProformaInvoiceModel"
                                                  << R"({"data":{"output":{"giftTitle":5}}})"
                                                  << "/data/output/giftTitle"
                                                  << "5";

        // Missing nested records are written as null, while missing or null lists are written as
        // empty arrays, as the sessions row shows.
        QTest::newRow("content without data") << "CourseContentModel" << R"({"message":"x"})" << "/data" << "null";
        QTest::newRow("content without output") << "CourseContentModel"
                                                << R"({"data":{}})"
                                                << "/data/output"
                                                << "null";
        QTest::newRow("content sessions null") << "CourseContentModel"
                                               << R"({"data":{"output":{"sessions":null}}})"
                                               << "/data/output/sessions"
                                               << "[]";
        // A course given as an array instead of an object fails the read.
        QTest::newRow("content course as list") << "CourseContentModel"
                                                << R"({"data":{"output":{"course":[]}}})"
                                                << ""
                                                << "";
        // The empty pointer returns the whole document. A null data still produces all five
        // envelope keys, each as null.
        QTest::newRow("envelope with only data")
            << "CourseContentModel"
            << R"({"data":null})"
            << ""
            << R"({"data":null,"httpStatusCode":null,"zntStatusCode":null,"requestId":null,"message":null})";
        QTest::newRow("profile data null") << "ProfileModel"
                                           << R"({"data":null,"message":"ok"})"
                                           << "/data"
                                           << "null";
        // A null tag list becomes an empty array. A non-null tag list keeps elements of any JSON
        // type, as the mixed row shows.
        QTest::newRow("profile tag null") << "ProfileModel"
                                          << R"({"data":{"peopleInfo":{"tag":null}}})"
                                          << "/data/peopleInfo/tag"
                                          << "[]";
        QTest::newRow("profile tag mixed") << "ProfileModel"
                                           << R"({"data":{"peopleInfo":{"tag":["a",1,null,{"k":2}]}}})"
                                           << "/data/peopleInfo/tag"
                                           << R"(["a",1,null,{"k":2}])";
        QTest::newRow("profile educationRate text")
            << "ProfileModel"
            << R"({"data":{"peopleInfo":{"educationRate":"کارشناسی"}}})"
            << "/data/peopleInfo/educationRate"
            << R"("کارشناسی")";
        // A city id must be an integer, so 12.0 fails.
        QTest::newRow("profile cityId with fraction")
            << "ProfileModel"
            << R"({"data":{"peopleInfo":{"address":{"cityId":12.0}}}})"
            << ""
            << "";
        // A birth date that is not in the ISO date-time form the reader parses makes the whole
        // read fail.
        QTest::newRow("profile birthDate not a date")
            << "ProfileModel"
            << R"({"data":{"peopleInfo":{"birthDate":"1370/05/12"}}})"
            << ""
            << "";
        // Nowruz midnight 2021 was skipped in Tehran; the birth date survives as the first instant after.
        QTest::newRow("profile birthDate at a skipped midnight")
            << "ProfileModel"
            << R"({"data":{"peopleInfo":{"birthDate":"2021-03-22T00:00:00"}}})"
            << "/data/peopleInfo/birthDate"
            << (QTimeZone::systemTimeZone().id() == "Asia/Tehran" ? R"("2021-03-22T01:00:00.000")"
                                                                  : R"("2021-03-22T00:00:00.000")");
        // A date without a zone is read as local time and written back without a zone suffix, with
        // milliseconds added.
        QTest::newRow("profile birthDate local")
            << "ProfileModel"
            << R"({"data":{"peopleInfo":{"birthDate":"1991-08-03T00:00:00"}}})"
            << "/data/peopleInfo/birthDate"
            << R"("1991-08-03T00:00:00.000")";

        // Like the balance list, missing packages are written as an empty array, while missing
        // courses are written as null.
        QTest::newRow("dashboard without packages") << "DashboardModel"
                                                    << R"({"data":{"courses":{"numberOfAllCourses":1}}})"
                                                    << "/data/packages"
                                                    << "[]";
        QTest::newRow("dashboard without courses") << "DashboardModel"
                                                   << R"({"data":{"packages":[]}})"
                                                   << "/data/courses"
                                                   << "null";
        // The dashboard message must be text, while CompletedCoursesModel accepts the number 5 and
        // writes it back.
        QTest::newRow("dashboard message number") << "DashboardModel" << R"({"data":{},"message":5})" << "" << "";
        // The key is matched exactly as spelled in the answer, and the writer uses the same
        // spelling.
        QTest::newRow("dashboard rejections spelling") << "DashboardModel"
                                                       << R"({"data":{"courses":{"numerOfRejections":2}}})"
                                                       << "/data/courses/numerOfRejections"
                                                       << "2";
        QTest::newRow("completed message number") << "CompletedCoursesModel"
                                                  << R"({"data":{},"message":5})"
                                                  << "/message"
                                                  << "5";
        // A null output in this model is written as an empty array, so output is held as a list
        // here.
        QTest::newRow("completed output null") << "CompletedCoursesModel"
                                               << R"({"data":{"output":null}})"
                                               << "/data/output"
                                               << "[]";
        // Package courses are not re-sorted by inOrder. The course with id 3 stays first because
        // the server sent it first.
        QTest::newRow("package keeps server order")
            << "PackageDetailsModel"
            << R"({"data":{"packageName":"ب","courses":{"courses":[{"id":3,"inOrder":1},{"id":1,"inOrder":2}]}}})"
            << "/data/courses/courses/0/id"
            << "3";

        // Upload data must be a list: null gives an empty array, an object fails, and a numeric id
        // inside an element fails.
        QTest::newRow("upload data null") << "PracticeUploadModel" << R"({"data":null})" << "/data" << "[]";
        QTest::newRow("upload data object") << "PracticeUploadModel" << R"({"data":{"id":"a"}})" << "" << "";
        QTest::newRow("upload id number") << "PracticeUploadModel" << R"({"data":[{"id":5}]})" << "" << "";
        // An empty object is a valid answer. Only non-object bodies are rejected, as
        // rejectsNonObjectAnswers shows.
        QTest::newRow("room without data") << "EnterOnlineCourseRoomModel" << "{}" << "/data" << "null";
        QTest::newRow("room loginUrl null") << "EnterOnlineCourseRoomModel"
                                            << R"({"data":{"loginUrl":null}})"
                                            << "/data/loginUrl"
                                            << "null";
        // The url is read only from the top level. A url nested under data is ignored, so the
        // top-level url is written as null.
        QTest::newRow("browser url at top") << "OpenBrowserModel"
                                            << R"({"url":"https://pay.example/x"})"
                                            << "/url"
                                            << R"("https://pay.example/x")";
        QTest::newRow("browser url inside data") << "OpenBrowserModel"
                                                 << R"({"data":{"url":"https://x"}})"
                                                 << "/url"
                                                 << "null";
        // clang-format on
    }
    // An empty expected value means the read must throw. Otherwise the expected text is decoded
    // and compared with the written value.
    void readsValue() {
        QFETCH(QString, model);
        QFETCH(QString, input);
        QFETCH(QString, pointer);
        QFETCH(QString, expected);
        if (expected.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(wire::DecodeError, readAndWrite(model, input));
            return;
        }
        const Json written = readAndWrite(model, input);
        // at() with a JSON pointer throws if the path does not exist in the written Json. A row
        // naming a key the writer leaves out would fail there, not in the comparison.
        const Json value = written.at(Json::json_pointer(pointer.toStdString()));
        // Numbers compare by value: 1e3 read as a number is written as 1000.0.
        QVERIFY2(value == wire::decode(expected), qPrintable(jsonText(value)));
    }

    // Wallet ids are any JSON number, but an integer id is held exactly: 2^53 + 1 stays itself, so the
    // invoice it opens is the right one. An integer the client cannot hold fails the read.
    void keepsIdsExact_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("pointer");
        // An empty written value means WalletModel::fromJson must throw. integerValue is then not
        // checked.
        QTest::addColumn<QString>("written"); // JSON text; empty: the read fails
        // The value that integerValue() on the id must return. The price row still checks the
        // order's id, which is 3.
        QTest::addColumn<qint64>("integerValue");
        const QString order = R"({"data":{"output":{"orders":[{"id":%1,"price":1250.5}]}}})";
        const QString instalment = R"({"data":{"output":{"installPayment":{"id":%1,"price":10}}}})";
        // 9007199254740993 is 2^53 + 1, which a double cannot hold exactly. The row expects both
        // the written text and integerValue() to keep every digit.
        QTest::newRow("order id beyond 2^53") << order.arg("9007199254740993") << "/data/output/orders/0/id"
                                              << "9007199254740993" << qint64(9007199254740993);
        QTest::newRow("instalment id beyond 2^53")
            << instalment.arg("9007199254740995") << "/data/output/installPayment/id"
            << "9007199254740995" << qint64(9007199254740995);
        // An id of 12.5 is written as 12.5, while integerValue() is expected to give 12.
        QTest::newRow("order id with a fraction") << order.arg("12.5") << "/data/output/orders/0/id"
                                                  << "12.5" << qint64(12);
        // The pointer checks the price, which keeps 1250.5. The integer check reads the order's
        // id, which is 3.
        QTest::newRow("order price keeps its fraction") << order.arg("3") << "/data/output/orders/0/price"
                                                        << "1250.5" << qint64(3);
        // 9223372036854775808 is 2^63, one more than the largest qint64, so the read must throw.
        // The 10^20 row below is far beyond that range too.
        QTest::newRow("order id beyond 64 bits") << order.arg("9223372036854775808") << ""
                                                 << "" << qint64(0);
        QTest::newRow("instalment id beyond 64 bits") << instalment.arg("100000000000000000000") << ""
                                                      << "" << qint64(0);
    }
    // Each row is read through WalletModel directly rather than the reader table, because the id
    // fields must be reached as typed values.
    void keepsIdsExact() {
        QFETCH(QString, input);
        QFETCH(QString, pointer);
        QFETCH(QString, written);
        QFETCH(qint64, integerValue);
        if (written.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(wire::DecodeError, WalletModel::fromJson(input));
            return;
        }
        // Only the wallet reader is used here, so the first order or the installPayment is always
        // present when written is not empty.
        const WalletModel model = WalletModel::fromJson(input);
        // Compared as text: 9007199254740993 and the double next to it compare equal as JSON numbers.
        QCOMPARE(jsonText(model.toMap().at(Json::json_pointer(pointer.toStdString()))), written);
        const auto& output = *model.data->output;
        // Order rows fill orders and leave installPayment absent. Instalment rows leave orders
        // empty, which is what picks the branch.
        const auto id = output.orders.empty() ? output.installPayment->id : output.orders[0].id;
        QVERIFY(id.has_value());
        // integerValue() is checked separately from the text because the written text alone would
        // not show how the id is held as a typed value.
        QCOMPARE(id->integerValue(), integerValue);
    }

    // Only a JSON object is an answer.
    void rejectsNonObjectAnswers_data() {
        // Each row is fed to every reader in the table, so all the top-level models are covered.
        QTest::addColumn<QString>("text");
        // An empty body and non-JSON text must raise the same DecodeError as valid JSON that is
        // not an object.
        QTest::newRow("empty body") << "";
        QTest::newRow("not JSON") << "<html></html>";
        QTest::newRow("array") << "[]";
        QTest::newRow("null") << "null";
        QTest::newRow("text") << R"("ok")";
    }
    void rejectsNonObjectAnswers() {
        QFETCH(QString, text);
        // Stops at the first reader that does not throw. The row name in the failure shows the
        // body, not the model.
        for (const auto& [name, read] : readers()) {
            QVERIFY_THROWS_EXCEPTION(wire::DecodeError, read(text));
        }
    }

    // The writers put out every key of the answer, in the answer's order, absent values as null.
    void writesKeysInOrder_data() {
        // The record name selects a writeEmpty entry from the map in writesKeysInOrder.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QStringList>("keys");
        // The five envelope keys shared by the top-level answers, in the order their writers put
        // them out.
        const QStringList envelope{"data", "httpStatusCode", "zntStatusCode", "requestId", "message"};
        // Shared by dashboard_model::Courses and package_details_model::Courses, so both writers
        // must list the same eight keys in the same order, including the spelling
        // numerOfRejections.
        const QStringList counters{"numberOfRegisteredCourses", "numberOfAllCourses",
                                   "numberOfInprogressCourses", "numberOfCompletedCourses",
                                   "numberOfComments",          "numberOfCertificates",
                                   "numerOfRejections",         "courses"};
        // clang-format off
        QTest::newRow("CourseContentModel") << "CourseContentModel" << envelope;
        QTest::newRow("PracticeUploadModel") << "PracticeUploadModel" << envelope;
        QTest::newRow("SessionFile") << "SessionFile"
                                     << QStringList{"id",
                                                    "title",
                                                    "description",
                                                    "file",
                                                    "pdfImages",
                                                    "onlineVideo",
                                                    "fileType",
                                                    "displayType",
                                                    "date",
                                                    "expireDate",
                                                    "hour",
                                                    "note",
                                                    "onlineVideoVeryMiniSmall",
                                                    "onlineVideoLarge",
                                                    "linkDescription",
                                                    "isSkyRoomEnable",
                                                    "isRead",
                                                    "doneStatus",
                                                    "isPracticeEnded",
                                                    "practiceScore",
                                                    "order",
                                                    "courseSessionId",
                                                    "practiceDate",
                                                    "practiceStatus",
                                                    "practiceTeacherDescription",
                                                    "practiceDelivery"};
        QTest::newRow("Session") << "Session" << QStringList{"id",          "displayType", "title",
                                                             "description", "order",       "sessionFiles"};
        QTest::newRow("OnlineCourse")
            << "OnlineCourse" << QStringList{"id", "sessionId", "title", "sessionTitle", "date", "hour"};
        QTest::newRow("OnlineVideo") << "OnlineVideo"
                                     << QStringList{"large", "medium", "small", "miniSmall", "veryMiniSmall"};
        QTest::newRow("course_content_model::Course")
            << "course_content_model::Course"
            << QStringList{"id",       "title",         "packageTitle",     "image",
                           "teachers", "onlineCourses", "hasApprovedBefore"};
        QTest::newRow("PeopleInfo") << "PeopleInfo"
                                    << QStringList{"firstName",
                                                   "correlationId",
                                                   "lastName",
                                                   "fullName",
                                                   "email",
                                                   "mobile",
                                                   "telephone",
                                                   "adminNote",
                                                   "nationalCode",
                                                   "fatherName",
                                                   "avataImageUrl",
                                                   "isDeactivate",
                                                   "enFirstName",
                                                   "enLastName",
                                                   "nationalCodeImage",
                                                   "job",
                                                   "fieldOfStudy",
                                                   "educationRate",
                                                   "province",
                                                   "city",
                                                   "language",
                                                   "countryCode",
                                                   "country",
                                                   "telegramUsername",
                                                   "birthDate",
                                                   "address",
                                                   "tag",
                                                   "customerSatisfactionRate"};
        QTest::newRow("Address") << "Address" << QStringList{"cityId",       "cityName",    "provinceId",
                                                             "provinceName", "addressText", "postalCode"};
        QTest::newRow("course_model::Course")
            << "course_model::Course"
            << QStringList{"id",          "title",         "packageTitle", "teacherNames",
                           "image",       "nationalCode",  "code",         "hasCode",
                           "hour",        "completedHour", "courseType",   "courseStatus",
                           "startDate",   "endDate",       "allStatus",    "facultyName",
                           "facultyIcon", "seenPercent",   "inOrder",      "typeOfDisableCoursePeople",
                           "createDate"};
        QTest::newRow("Package") << "Package"
                                 << QStringList{"id",           "userId",     "image",     "title",
                                                "teacherNames", "updateDate", "startDate", "facultyName",
                                                "facultyIcon",  "description"};
        // Two distinct record types written from empty must give identical key lists.
        QTest::newRow("dashboard_model::Courses") << "dashboard_model::Courses" << counters;
        QTest::newRow("package_details_model::Courses") << "package_details_model::Courses" << counters;
        QTest::newRow("dashboard_model::Data") << "dashboard_model::Data" << QStringList{"courses", "packages"};
        QTest::newRow("package_details_model::Data")
            << "package_details_model::Data" << QStringList{"courses", "packageName"};
        QTest::newRow("InstallPayment")
            << "InstallPayment" << QStringList{"id", "price", "description", "isInstallment", "validDate"};
        QTest::newRow("Order") << "Order" << QStringList{"id",          "price",  "createdDate",
                                                         "description", "status", "isInstallment"};
        QTest::newRow("wallet_model::Output") << "wallet_model::Output" << QStringList{"installPayment", "orders"};
        QTest::newRow("balance_model::Data")
            << "balance_model::Data"
            << QStringList{"totalFreazeBalance", "totalAvailableBalance", "totalBalance", "balances"};
        QTest::newRow("Balance") << "Balance"
                                 << QStringList{"id",
                                                "coin",
                                                "name",
                                                "faName",
                                                "availableBalance",
                                                "freazeBalance",
                                                "totalBalance",
                                                "price",
                                                "priceChange",
                                                "priceChangePercent",
                                                "quoteVolume",
                                                "color",
                                                "iconUrl",
                                                "isLocked",
                                                "isHiddenAble",
                                                "isWithdrawAccess"};
        QTest::newRow("proforma_invoice_model::Output")
            << "proforma_invoice_model::Output"
            << QStringList{"price", "discount", "gift", "giftTitle", "payedPrice", "status", "orderItems"};
        QTest::newRow("OrderItem") << "OrderItem" << QStringList{"id",    "order",  "productId",    "title",
                                                                 "image", "status", "orderDateTime"};
        QTest::newRow("practice_upload_model::Datum")
            << "practice_upload_model::Datum" << QStringList{"id", "url", "downloadUrl"};
        // clang-format on
    }
    // Writes a default record and checks its keys and their order. It also checks that no value
    // has a default other than null or an empty array.
    void writesKeysInOrder() {
        QFETCH(QString, record);
        QFETCH(QStringList, keys);
        // Record names must match the data rows exactly. at() throws std::out_of_range for a name
        // that is not listed.
        static const std::map<QString, Json (*)()> empty = {
            {"CourseContentModel", &writeEmpty<CourseContentModel>},
            {"PracticeUploadModel", &writeEmpty<PracticeUploadModel>},
            {"SessionFile", &writeEmpty<SessionFile>},
            {"Session", &writeEmpty<Session>},
            {"OnlineCourse", &writeEmpty<OnlineCourse>},
            {"OnlineVideo", &writeEmpty<OnlineVideo>},
            {"course_content_model::Course", &writeEmpty<course_content_model::Course>},
            {"PeopleInfo", &writeEmpty<PeopleInfo>},
            {"Address", &writeEmpty<Address>},
            {"course_model::Course", &writeEmpty<course_model::Course>},
            {"Package", &writeEmpty<Package>},
            {"dashboard_model::Courses", &writeEmpty<dashboard_model::Courses>},
            {"package_details_model::Courses", &writeEmpty<package_details_model::Courses>},
            {"dashboard_model::Data", &writeEmpty<dashboard_model::Data>},
            {"package_details_model::Data", &writeEmpty<package_details_model::Data>},
            {"InstallPayment", &writeEmpty<InstallPayment>},
            {"Order", &writeEmpty<Order>},
            {"wallet_model::Output", &writeEmpty<wallet_model::Output>},
            {"balance_model::Data", &writeEmpty<balance_model::Data>},
            {"Balance", &writeEmpty<Balance>},
            {"proforma_invoice_model::Output", &writeEmpty<proforma_invoice_model::Output>},
            {"OrderItem", &writeEmpty<OrderItem>},
            {"practice_upload_model::Datum", &writeEmpty<practice_upload_model::Datum>},
        };
        const Json written = empty.at(record)();
        // QCOMPARE on QStringList is order-sensitive, so a missing, extra or reordered key fails
        // the row.
        QCOMPARE(keysOf(written), keys);
        // A field given a non-null default, or a nested record written as an object instead of
        // null, fails here and names the key.
        for (const auto& [key, value] : written.items()) {
            // Absent values are null; lists are empty arrays.
            QVERIFY2(value.is_null() || (value.is_array() && value.empty()), key.c_str());
        }
    }

    // A full answer as the gateway sends it: read, then written back with every value kept.
    void readsFullCourseContentAnswer() {
        // The fixture path is built at compile time from LUMORA_TEST_DATA_DIR. A missing file
        // fails at the open check below instead of throwing later.
        QFile file(QStringLiteral(LUMORA_TEST_DATA_DIR "/course_content.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The fixture is assumed to have data, output and course present, because they are
        // dereferenced below without checks.
        const auto model = CourseContentModel::fromJson(text);
        const auto& output = *model.data->output;
        // notPayedInstallment is checked as a present false, not as an absent value.
        QCOMPARE(output.notPayedInstallment, std::optional<bool>(false));
        QCOMPARE(*output.course->title, QStringLiteral("ریاضی پایه دهم"));
        QCOMPARE(output.course->teachers.size(), 1u);
        // The online course date is compared as a UTC instant, so it must have been read with its
        // zone information applied.
        QCOMPARE(*output.course->onlineCourses[0].date,
                 QDateTime(QDate(2024, 5, 2), QTime(16, 30), Qt::UTC).toUTC());
        const SessionFile& video = output.sessions[0].sessionFiles[0];
        QCOMPARE(*video.onlineVideo->miniSmall, QStringLiteral("https://media.example/v/240.mp4"));
        QCOMPARE(video.pdfImages.size(), 2u);
        // The video file is expected to carry no fileType, while the homework file has one.
        QVERIFY(!video.fileType);
        QCOMPARE(*video.doneStatus, orvanta::models::session_file_codes::inProgress);
        const SessionFile& homework = output.sessions[0].sessionFiles[1];
        QCOMPARE(*homework.fileType, orvanta::models::session_file_codes::homework);
        // practiceDate is compared in local time, unlike the UTC online course date, so the two
        // fields are read with different zone handling.
        QCOMPARE(*homework.practiceDate, QDateTime(QDate(2024, 6, 1), QTime(23, 59), Qt::LocalTime));

        // Written back: the same values; only the dates change their notation.
        const Json source = wire::decode(text);
        const Json written = model.toMap();
        // Changes only the online course date in a copy of the source, to the notation the writer
        // uses for a UTC time: milliseconds and a Z suffix. The rest of the course must then match
        // text for text.
        Json course = source["data"]["output"]["course"];
        // Any other date inside course that the writer formats differently from the fixture would
        // make the comparison below fail.
        course["onlineCourses"][0]["date"] = "2024-05-02T16:30:00.000Z";
        QCOMPARE(jsonText(written["data"]["output"]["course"]), jsonText(course));
        // The writer puts out the sessions and files after sorting. So the first written file is
        // compared with the fixture's second session's second file, where the sort placed it.
        QCOMPARE(jsonText(written["data"]["output"]["sessions"][0]["sessionFiles"][0]),
                 jsonText(source["data"]["output"]["sessions"][1]["sessionFiles"][1]));
    }
};

// Creates the main function without a QApplication, so the tests need no event loop or GUI
// objects.
QTEST_APPLESS_MAIN(TestAnswerModels)
#include "tst_answer_models.moc"
