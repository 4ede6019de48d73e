// The strict reading and writing rules every answer model is built on.

#include "zentrel_network/custom_behavior_model.h"
#include "zentrel_network/wire/json.h"

#include <QtTest>

namespace wire = zentrel_network::wire;
using namespace zentrel_network;

namespace {

struct Element {
    std::optional<QString> name;
    static Element fromMap(const wire::Json& map) { return {wire::optText(map, "name")}; }
};

QString render(const QDateTime& value) {
    return value.toString(Qt::ISODateWithMs) +
           (value.timeSpec() == Qt::LocalTime ? QStringLiteral(" local") : QStringLiteral(" utc"));
}

QString dumped(const wire::Json& value) {
    return QString::fromUtf8(wire::encode(value));
}

// Reads key "v" of `object` as `kind` and shows the result as text: "absent" for an absent field,
// "fail" for a decoding error.
QString readAs(const QString& kind, const wire::Json& object) {
    const auto show = [](const auto& value, auto&& toText) {
        return value ? toText(*value) : QStringLiteral("absent");
    };
    try {
        if (kind == QLatin1String("integer")) {
            return show(wire::optInt(object, "v"), [](qint64 v) { return QString::number(v); });
        }
        if (kind == QLatin1String("number")) {
            return show(wire::optNumber(object, "v"), [](double v) { return QString::number(v, 'g', 17); });
        }
        if (kind == QLatin1String("text")) {
            return show(wire::optText(object, "v"), [](const QString& v) { return "text:" + v; });
        }
        if (kind == QLatin1String("boolean")) {
            return show(wire::optBool(object, "v"), [](bool v) { return QString(v ? "true" : "false"); });
        }
        if (kind == QLatin1String("date")) {
            return show(wire::optDate(object, "v"), render);
        }
        if (kind == QLatin1String("any")) {
            return dumped(wire::any(object, "v"));
        }
        if (kind == QLatin1String("anyList")) {
            return dumped(wire::Json(wire::anyList(object, "v")));
        }
        if (kind == QLatin1String("textList")) {
            return show(wire::optTextList(object, "v"), [](const std::vector<QString>& v) {
                return QStringList(v.begin(), v.end()).join('|');
            });
        }
        if (kind == QLatin1String("object")) {
            return show(wire::optObject(object, "v", Element::fromMap),
                        [](const Element& e) { return "name:" + e.name.value_or("absent"); });
        }
        if (kind == QLatin1String("list")) {
            QStringList names;
            for (const Element& element : wire::objectList(object, "v", Element::fromMap)) {
                names << element.name.value_or("absent");
            }
            return "list[" + names.join(',') + "]";
        }
    } catch (const wire::DecodeError&) {
        return QStringLiteral("fail");
    }
    qFatal("unknown kind");
}

} // namespace

class TestWireJson : public QObject {
    Q_OBJECT
private slots:
    void readers_data();
    void readers();
    void decodeFailuresNameNoContent_data();
    void decodeFailuresNameNoContent();
    void writersKeepOrderAndWriteNull();
    void datesWrittenAsIso_data();
    void datesWrittenAsIso();
    void customBehaviorModel_data();
    void customBehaviorModel();
};

void TestWireJson::readers_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");

    const QString zoned = QStringLiteral(" utc");
    const struct {
        const char* name;
        const char* kind;
        const char* json;
        QString expected;
    } rows[] = {
        {"integer absent", "integer", R"({"w":1})", "absent"},
        {"integer null", "integer", R"({"v":null})", "absent"},
        {"integer 90", "integer", R"({"v":90})", "90"},
        {"integer negative", "integer", R"({"v":-7})", "-7"},
        {"integer 90.0 is a fraction", "integer", R"({"v":90.0})", "fail"},
        {"integer 1e2 is an exponent", "integer", R"({"v":1e2})", "fail"},
        {"integer beyond 64 bits", "integer", R"({"v":18446744073709551615})", "fail"},
        {"integer as text", "integer", R"({"v":"90"})", "fail"},
        {"integer as boolean", "integer", R"({"v":true})", "fail"},
        {"number absent", "number", R"({})", "absent"},
        {"number null", "number", R"({"v":null})", "absent"},
        {"number 90", "number", R"({"v":90})", "90"},
        {"number 90.0", "number", R"({"v":90.0})", "90"},
        {"number 1e2", "number", R"({"v":1e2})", "100"},
        {"number 2.5", "number", R"({"v":2.5})", "2.5"},
        {"number as text", "number", R"({"v":"2.5"})", "fail"},
        {"text absent", "text", R"({})", "absent"},
        {"text null", "text", R"({"v":null})", "absent"},
        {"text Persian", "text", R"({"v":"دوره"})", "text:دوره"},
        {"text empty", "text", R"({"v":""})", "text:"},
        {"text as number", "text", R"({"v":5})", "fail"},
        {"text as object", "text", R"({"v":{}})", "fail"},
        {"boolean absent", "boolean", R"({})", "absent"},
        {"boolean null", "boolean", R"({"v":null})", "absent"},
        {"boolean false", "boolean", R"({"v":false})", "false"},
        {"boolean as 1", "boolean", R"({"v":1})", "fail"},
        {"boolean as text", "boolean", R"({"v":"true"})", "fail"},
        {"any absent", "any", R"({})", "null"},
        {"any null", "any", R"({"v":null})", "null"},
        {"any object kept with its order", "any", R"({"v":{"b":1,"a":[2.0,"x"]}})",
         R"({"b":1,"a":[2.0,"x"]})"},
        {"any number", "any", R"({"v":90})", "90"},
        {"date absent", "date", R"({})", "absent"},
        {"date null", "date", R"({"v":null})", "absent"},
        {"date only", "date", R"({"v":"2024-03-20"})", "2024-03-20T00:00:00.000 local"},
        {"date and time", "date", R"({"v":"2024-03-20T10:15:30"})", "2024-03-20T10:15:30.000 local"},
        {"date, time and space", "date", R"({"v":"2024-03-20 10:15"})", "2024-03-20T10:15:00.000 local"},
        {"date with fraction", "date", R"({"v":"2024-03-20T10:15:30.1234567"})",
         "2024-03-20T10:15:30.123 local"},
        {"date basic form", "date", R"({"v":"20240320T101530"})", "2024-03-20T10:15:30.000 local"},
        {"date in UTC", "date", R"({"v":"2024-03-20T10:15:30Z"})", "2024-03-20T10:15:30.000Z" + zoned},
        {"date with offset", "date", R"({"v":"2024-03-20T10:15:30.5+03:30"})",
         "2024-03-20T06:45:30.500Z" + zoned},
        {"date with short offset", "date", R"({"v":"2024-03-20T23:15:30-0100"})",
         "2024-03-21T00:15:30.000Z" + zoned},
        {"date 30 February", "date", R"({"v":"2024-02-30"})", "fail"},
        {"date hour 25", "date", R"({"v":"2024-03-20T25:00"})", "fail"},
        {"date offset hour 24", "date", R"({"v":"2024-03-20T10:00+24:00"})", "fail"},
        {"date as words", "date", R"({"v":"yesterday"})", "fail"},
        {"date empty", "date", R"({"v":""})", "fail"},
        {"date as number", "date", R"({"v":20240320})", "fail"},
        {"object absent", "object", R"({})", "absent"},
        {"object null", "object", R"({"v":null})", "absent"},
        {"object read", "object", R"({"v":{"name":"x","other":1}})", "name:x"},
        {"object with a wrong field", "object", R"({"v":{"name":1}})", "fail"},
        {"object as list", "object", R"({"v":[]})", "fail"},
        {"list absent", "list", R"({})", "list[]"},
        {"list null", "list", R"({"v":null})", "list[]"},
        {"list of objects", "list", R"({"v":[{"name":"a"},{}]})", "list[a,absent]"},
        {"list of non-objects", "list", R"({"v":[1,2]})", "fail"},
        {"list with a null element", "list", R"({"v":[{"name":"a"},null]})", "fail"},
        {"list as object", "list", R"({"v":{"name":"a"}})", "fail"},
        {"list of any absent", "anyList", R"({})", "[]"},
        {"list of any null", "anyList", R"({"v":null})", "[]"},
        {"list of any kept", "anyList", R"({"v":[1,"a",null,{"b":2.0}]})", R"([1,"a",null,{"b":2.0}])"},
        {"list of any as text", "anyList", R"({"v":"a"})", "fail"},
        {"list of texts absent stays absent", "textList", R"({})", "absent"},
        {"list of texts", "textList", R"({"v":["a","ب"]})", "a|ب"},
        {"list of texts with a number", "textList", R"({"v":["a",1]})", "fail"},
    };
    for (const auto& row : rows) {
        QTest::newRow(row.name) << QString::fromLatin1(row.kind) << QByteArray(row.json) << row.expected;
    }
}

void TestWireJson::readers() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);
    QCOMPARE(readAs(kind, wire::decodeObject(json)), expected);
}

void TestWireJson::decodeFailuresNameNoContent_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("objectRequired");
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not JSON") << QByteArray("secret-token-1234") << false;
    QTest::newRow("trailing bytes") << QByteArray(R"({"a":"secret-token-1234"} x)") << false;
    QTest::newRow("invalid UTF-8 in a text") << QByteArray("{\"a\":\"secret-token-1234\xff\"}") << false;
    QTest::newRow("array where an object is required") << QByteArray(R"(["secret-token-1234"])") << true;
}

// A decoding error is reported without quoting the answer, which may carry a token or personal data.
void TestWireJson::decodeFailuresNameNoContent() {
    QFETCH(QByteArray, text);
    QFETCH(bool, objectRequired);
    try {
        objectRequired ? wire::decodeObject(text) : wire::decode(text);
        QFAIL("decoding succeeded");
    } catch (const wire::DecodeError& error) {
        QVERIFY2(!QByteArray(error.what()).contains("secret"), error.what());
    }
}

void TestWireJson::writersKeepOrderAndWriteNull() {
    wire::Json map = wire::Json::object();
    map["zeta"] = wire::write(std::optional<qint64>(90));
    map["alpha"] = wire::write(std::optional<double>(90.0));
    map["text"] = wire::write(std::optional<QString>(QStringLiteral("دوره")));
    map["none"] = wire::write(std::optional<QString>());
    map["flag"] = wire::write(std::optional<bool>(false));
    map["noDate"] = wire::write(std::optional<QDateTime>());
    map["texts"] = wire::write(std::optional<std::vector<QString>>());
    QCOMPARE(
        dumped(map),
        QString::fromUtf8(
            R"({"zeta":90,"alpha":90.0,"text":"دوره","none":null,"flag":false,"noDate":null,"texts":null})"));
}

void TestWireJson::datesWrittenAsIso_data() {
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("local") << QDateTime(QDate(2024, 3, 20), QTime(10, 15, 30, 5), Qt::LocalTime)
                           << "2024-03-20T10:15:30.005";
    QTest::newRow("UTC") << QDateTime(QDate(2024, 3, 20), QTime(10, 15, 30), Qt::UTC)
                         << "2024-03-20T10:15:30.000Z";
    QTest::newRow("offset goes out as UTC")
        << QDateTime(QDate(2024, 3, 20), QTime(10, 15, 30), Qt::OffsetFromUTC, 12600)
        << "2024-03-20T06:45:30.000Z";
}

// What is written reads back as the same instant.
void TestWireJson::datesWrittenAsIso() {
    QFETCH(QDateTime, value);
    QFETCH(QString, expected);
    const QString written = wire::formatIsoDate(value);
    QCOMPARE(written, expected);
    const auto back = wire::parseIsoDate(written.toStdString());
    QVERIFY(back.has_value());
    QCOMPARE(back->toMSecsSinceEpoch(), value.toMSecsSinceEpoch());
}

void TestWireJson::customBehaviorModel_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("written"); // "fail" when reading fails
    const QByteArray nothing =
        R"({"data":null,"httpStatusCode":null,"zntStatusCode":null,"requestId":null,"message":null})";
    QTest::newRow("empty object") << QByteArray("{}") << QString(nothing);
    QTest::newRow("data null") << QByteArray(R"({"data":null})") << QString(nothing);
    QTest::newRow("full")
        << QByteArray(
               R"({"message":"پیام","data":[{"value":"v","key":"k"},{}],"requestId":"r","zntStatusCode":3,"httpStatusCode":498,"extra":1})")
        << QString::fromUtf8(
               R"({"data":[{"key":"k","value":"v"},{"key":null,"value":null}],"httpStatusCode":498,"zntStatusCode":3,"requestId":"r","message":"پیام"})");
    QTest::newRow("data not a list gives an empty list")
        << QByteArray(R"({"data":"text"})")
        << QString(
               R"({"data":[],"httpStatusCode":null,"zntStatusCode":null,"requestId":null,"message":null})");
    QTest::newRow("data of non-objects") << QByteArray(R"({"data":[1]})") << "fail";
    QTest::newRow("key not a text") << QByteArray(R"({"data":[{"key":1}]})") << "fail";
    QTest::newRow("status not an integer") << QByteArray(R"({"httpStatusCode":498.0})") << "fail";
    QTest::newRow("array") << QByteArray("[]") << "fail";
}

void TestWireJson::customBehaviorModel() {
    QFETCH(QByteArray, json);
    QFETCH(QString, written);
    QString out;
    try {
        out = CustomBehaviorModel::fromJson(QString::fromUtf8(json)).toJson();
    } catch (const wire::DecodeError&) {
        out = QStringLiteral("fail");
    }
    QCOMPARE(out, written);
}

QTEST_GUILESS_MAIN(TestWireJson)
#include "tst_wire_json.moc"
