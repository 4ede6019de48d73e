// The strict reading and writing rules every answer model is built on.

#include "zentrel_network/custom_behavior_model.h"
#include "zentrel_network/wire/json.h"

#include <QTimeZone>
#include <QtTest>

namespace wire = zentrel_network::wire;
using namespace zentrel_network;

namespace {

// The zone the run is for: the test runs once in UTC and once in Tehran, whose clocks jumped from
// 00:00 to 01:00 at Nowruz until 2022.
bool inTehran() {
    // Compares the system zone's id, so the rows that depend on Tehran's skipped hour choose their
    // expected text; any other zone uses the plain expectations.
    return QTimeZone::systemTimeZone().id() == "Asia/Tehran";
}

// `depth` arrays nested in each other, with `inner` in the innermost one.
QByteArray nestedArrays(int depth, const QByteArray& inner = QByteArray()) {
    // For example, depth 2 with inner "1" gives "[[1]]", and depth 0 gives inner unchanged.
    return QByteArray(depth, '[') + inner + QByteArray(depth, ']');
}

// A minimal model for the object readers. fromMap reads only an optional "name" text, so an extra
// field such as "other":1 is ignored, while "name":1 throws.
struct Element {
    std::optional<QString> name;
    static Element fromMap(const wire::Json& map) { return {wire::optText(map, "name")}; }
};

// Appends " local" for a LocalTime value and " utc" for any other spec, so rows can tell a
// zone-less reading from a zoned instant.
QString render(const QDateTime& value) {
    return value.toString(Qt::ISODateWithMs) +
           (value.timeSpec() == Qt::LocalTime ? QStringLiteral(" local") : QStringLiteral(" utc"));
}

// Encodes a Json and reads the bytes back as UTF-8, so the "any" rows compare the JSON text that
// would be written.
QString dumped(const wire::Json& value) {
    return QString::fromUtf8(wire::encode(value));
}

// Reads key "v" of `object` as `kind` and shows the result as text: "absent" for an absent field,
// "fail" for a decoding error.
QString readAs(const QString& kind, const wire::Json& object) {
    // show returns "absent" for an empty optional and otherwise formats the value. A reader that
    // throws never reaches it, because the catch below turns a DecodeError into "fail".
    const auto show = [](const auto& value, auto&& toText) {
        return value ? toText(*value) : QStringLiteral("absent");
    };
    try {
        if (kind == QLatin1String("integer")) {
            return show(wire::optInt(object, "v"), [](qint64 v) { return QString::number(v); });
        }
        if (kind == QLatin1String("exactNumber")) {
            return show(wire::optExactNumber(object, "v"), [](const wire::ExactNumber& v) {
                // An ExactNumber records whether it was read as an integer. Integers print their
                // exact 64-bit value, and reals print 17 significant digits, so 12.0 gives
                // "real:12".
                return v.isInteger() ? "integer:" + QString::number(v.integerValue())
                                     : "real:" + QString::number(v.toDouble(), 'g', 17);
            });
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
            // Even for an absent key, any yields a Json, which is written as "null".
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
            // optObject hands the nested object to Element::fromMap, and a field error inside it
            // surfaces as DecodeError.
            return show(wire::optObject(object, "v", Element::fromMap),
                        [](const Element& e) { return "name:" + e.name.value_or("absent"); });
        }
        if (kind == QLatin1String("list")) {
            QStringList names;
            // objectList gives an empty list for an absent or null key, and throws for any element
            // that is not an object, null included.
            for (const Element& element : wire::objectList(object, "v", Element::fromMap)) {
                names << element.name.value_or("absent");
            }
            return "list[" + names.join(',') + "]";
        }
    } catch (const wire::DecodeError&) {
        return QStringLiteral("fail");
    }
    // Reached only when a row names a kind that none of the branches above handles; qFatal then
    // aborts the whole run.
    qFatal("unknown kind");
}

} // namespace

class TestWireJson : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void readers_data();
    void readers();
    void decodeFailuresNameNoContent_data();
    void decodeFailuresNameNoContent();
    void nestingIsLimited_data();
    void nestingIsLimited();
    void exactNumbersAreWrittenAsRead_data();
    void exactNumbersAreWrittenAsRead();
    void writersKeepOrderAndWriteNull();
    void skippedLocalTimeIsWrittenAsItsInstant();
    void datesWrittenAsIso_data();
    void datesWrittenAsIso();
    void customBehaviorModel_data();
    void customBehaviorModel();
};

// The run is for the zone CTest asked for, not for whatever zone the machine falls back to.
void TestWireJson::initTestCase() {
    // When the variable is unset or empty, the check is skipped and the run follows whatever zone
    // the system reports.
    const QByteArray expected = qgetenv("LUMORA_EXPECT_ZONE");
    if (!expected.isEmpty()) {
        QCOMPARE(QTimeZone::systemTimeZone().id(), expected);
    }
}

// One table drives every reader. An absent key and an explicit null both read as absent, or as an
// empty list for the list readers other than textList. A value of the wrong JSON type throws
// rather than being converted, so "90" never reads as an integer and 1 never reads as a boolean.
void TestWireJson::readers_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");

    // A zoned input comes back as a UTC instant, so its expected text ends in "Z" followed by this
    // suffix from render.
    const QString zoned = QStringLiteral(" utc");
    // The integer reader accepts only a plain integer literal that fits in 64 bits, so 90.0 and
    // 1e2 fail. An ExactNumber keeps integers exact up to the largest signed 64-bit value, even
    // past 2^53, and fails one beyond it. A fraction or exponent gives a real, but a fraction
    // beyond 2^53 fails. The plain number reader takes any numeric form as a double.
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
        {"exact number absent", "exactNumber", R"({})", "absent"},
        {"exact number null", "exactNumber", R"({"v":null})", "absent"},
        {"exact number small", "exactNumber", R"({"v":12})", "integer:12"},
        {"exact number beyond 2^53", "exactNumber", R"({"v":9007199254740993})", "integer:9007199254740993"},
        {"exact number below -2^53", "exactNumber", R"({"v":-9007199254740993})",
         "integer:-9007199254740993"},
        {"exact number largest 64-bit", "exactNumber", R"({"v":9223372036854775807})",
         "integer:9223372036854775807"},
        {"exact number beyond 64 bits signed", "exactNumber", R"({"v":9223372036854775808})", "fail"},
        {"exact number beyond 64 bits", "exactNumber", R"({"v":100000000000000000000})", "fail"},
        {"exact number with a fraction", "exactNumber", R"({"v":12.5})", "real:12.5"},
        {"exact number whole with a fraction", "exactNumber", R"({"v":12.0})", "real:12"},
        {"exact number with an exponent", "exactNumber", R"({"v":1e3})", "real:1000"},
        {"exact number with a fraction beyond 2^53", "exactNumber", R"({"v":9007199254740993.0})", "fail"},
        {"exact number as text", "exactNumber", R"({"v":"12"})", "fail"},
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
        // The other forms of the grammar: compact dates and times, a year of five or six digits (as many
        // as let the rest be read), either fraction mark, blanks before the zone, a final newline.
        {"date compact, date only", "date", R"({"v":"20240320"})", "2024-03-20T00:00:00.000 local"},
        {"date year read as five digits", "date", R"({"v":"020240320"})", "2024-03-20T00:00:00.000 local"},
        {"date signed year", "date", R"({"v":"+2024-03-20"})", "2024-03-20T00:00:00.000 local"},
        {"date seven year digits", "date", R"({"v":"1234567-03-20"})", "fail"},
        {"date year zero", "date", R"({"v":"0000-01-01"})", "fail"},
        {"date hour only", "date", R"({"v":"2024-03-20T10"})", "2024-03-20T10:00:00.000 local"},
        {"date seconds without a colon", "date", R"({"v":"2024-03-20T10:1530"})",
         "2024-03-20T10:15:30.000 local"},
        {"date comma fraction", "date", R"({"v":"2024-03-20T10:15:30,5"})", "2024-03-20T10:15:30.500 local"},
        {"date fraction mark without digits", "date", R"({"v":"2024-03-20T10:15:30."})", "fail"},
        {"date T without a time", "date", R"({"v":"2024-03-20T"})", "fail"},
        {"date one minute digit", "date", R"({"v":"2024-03-20T10:1"})", "fail"},
        {"date lowercase t", "date", R"({"v":"2024-03-20t10:15"})", "fail"},
        {"date blanks before the zone", "date", R"({"v":"2024-03-20T10:15 \t+03:30"})",
         "2024-03-20T06:45:00.000Z" + zoned},
        {"date space then zone", "date", R"({"v":"2024-03-20 Z"})", "2024-03-20T00:00:00.000Z" + zoned},
        {"date lowercase zone", "date", R"({"v":"2024-03-20z"})", "2024-03-20T00:00:00.000Z" + zoned},
        {"date ending in a newline", "date", R"({"v":"2024-03-20T10:15Z\n"})",
         "2024-03-20T10:15:00.000Z" + zoned},
        {"date offset of hours", "date", R"({"v":"2024-03-20T10:15+03"})",
         "2024-03-20T07:15:00.000Z" + zoned},
        {"date half an offset", "date", R"({"v":"2024-03-20T10:15+03:3"})", "fail"},
        {"date offset minute 60", "date", R"({"v":"2024-03-20T10:15+03:60"})", "fail"},
        {"date text after the zone", "date", R"({"v":"2024-03-20T10:15:30Zx"})", "fail"},
        {"date leading blank", "date", R"({"v":" 2024-03-20"})", "fail"},
        {"date 30 February", "date", R"({"v":"2024-02-30"})", "fail"},
        {"date hour 25", "date", R"({"v":"2024-03-20T25:00"})", "fail"},
        {"date offset hour 24", "date", R"({"v":"2024-03-20T10:00+24:00"})", "fail"},
        {"date as words", "date", R"({"v":"yesterday"})", "fail"},
        {"date empty", "date", R"({"v":""})", "fail"},
        {"date as number", "date", R"({"v":20240320})", "fail"},
        // Nowruz midnight 2021 does not exist in Tehran: the clock went from 23:59:59 to 01:00.
        {"date at the skipped midnight", "date", R"({"v":"2021-03-22T00:00:00"})",
         inTehran() ? "2021-03-22T01:00:00.000 local" : "2021-03-22T00:00:00.000 local"},
        {"date only, on the skipped midnight", "date", R"({"v":"2021-03-22"})",
         inTehran() ? "2021-03-22T01:00:00.000 local" : "2021-03-22T00:00:00.000 local"},
        {"date inside the skipped hour", "date", R"({"v":"2021-03-22T00:30:15.250"})",
         inTehran() ? "2021-03-22T01:00:00.000 local" : "2021-03-22T00:30:15.250 local"},
        {"date just before the jump", "date", R"({"v":"2021-03-21T23:59:59"})",
         "2021-03-21T23:59:59.000 local"},
        {"date just after the jump", "date", R"({"v":"2021-03-22T01:00:00"})",
         "2021-03-22T01:00:00.000 local"},
        {"date in the hour the clock went back", "date", R"({"v":"2021-09-21T23:30:00"})",
         "2021-09-21T23:30:00.000 local"},
        {"date at Nowruz midnight after 2022", "date", R"({"v":"2023-03-21T00:00:00"})",
         "2023-03-21T00:00:00.000 local"},
        {"date skipped hour with a zone", "date", R"({"v":"2021-03-22T00:30:00+03:30"})",
         "2021-03-21T21:00:00.000Z" + zoned},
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
        // Direction controls: embeddings and overrides go, isolates stay only in pairs.
        {"text with embeddings and overrides", "text", R"({"v":"\u202bab\u202e.exe\u202c\u202a\u202d"})",
         "text:ab.exe"},
        {"text with isolates in pairs", "text", R"({"v":"\u2067دوره\u2069 \u2066a\u2068b\u2069\u2069"})",
         "text:\u2067دوره\u2069 \u2066a\u2068b\u2069\u2069"},
        {"text with an isolate left open", "text", R"({"v":"a\u2067b\u2066c\u2069"})",
         "text:ab\u2066c\u2069"},
        {"text closing an isolate it never opened", "text", R"({"v":"\u2069a\u2067b\u2069\u2069"})",
         "text:a\u2067b\u2069"},
        {"list of texts with direction controls", "textList", R"({"v":["\u202ea","b\u2068"]})", "a|b"},
    };
    // For dates, a value with no zone reads as local time, and a fraction is cut to milliseconds.
    // A Z or an offset gives the UTC instant: for example, 10:15:30.5+03:30 minus three and a half
    // hours is 06:45:30.500Z. Impossible days, hours or offsets, trailing text, a leading blank
    // and non-strings all fail. In Tehran, a local time inside the skipped hour reads as
    // 01:00:00.000, while a time carrying an offset is unaffected.
    for (const auto& row : rows) {
        QTest::newRow(row.name) << QString::fromLatin1(row.kind) << QByteArray(row.json) << row.expected;
    }
}

void TestWireJson::readers() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);
    // Every row's JSON is a valid object, so decodeObject succeeds, and any "fail" comes from the
    // reader itself.
    QCOMPARE(readAs(kind, wire::decodeObject(json)), expected);
}

// Each input must fail to decode. objectRequired selects decodeObject, so that valid JSON which is
// an array still fails.
void TestWireJson::decodeFailuresNameNoContent_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("objectRequired");
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not JSON") << QByteArray("secret-token-1234") << false;
    QTest::newRow("trailing bytes") << QByteArray(R"({"a":"secret-token-1234"} x)") << false;
    QTest::newRow("invalid UTF-8 in a text") << QByteArray("{\"a\":\"secret-token-1234\xff\"}") << false;
    // The parser stops at a NUL byte as at the end of a C string; what follows must still count.
    QTest::newRow("bytes after a NUL") << QByteArray("{\"a\":1}\0secret-token-1234\xff", 26) << false;
    // Giving the length explicitly keeps the NUL and the bytes after it in the QByteArray. This
    // row has 26 bytes, and so does the one above.
    QTest::newRow("NUL inside a text") << QByteArray("{\"a\":\"secret\0-token-1234\"}", 26) << false;
    QTest::newRow("array where an object is required") << QByteArray(R"(["secret-token-1234"])") << true;
}

// A decoding error is reported without quoting the answer, which may carry a token or personal data.
void TestWireJson::decodeFailuresNameNoContent() {
    QFETCH(QByteArray, text);
    QFETCH(bool, objectRequired);
    try {
        // The decoded value is discarded; the only question is whether decoding throws.
        objectRequired ? wire::decodeObject(text) : wire::decode(text);
        QFAIL("decoding succeeded");
    } catch (const wire::DecodeError& error) {
        // Every input carries the marker "secret", so an error text containing it would be quoting
        // the input. QVERIFY2 prints that text if the check fails.
        QVERIFY2(!QByteArray(error.what()).contains("secret"), error.what());
    }
}

// Exactly maxNestingDepth levels decode and one more fails, for arrays and for objects alike.
void TestWireJson::nestingIsLimited_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("decodes");
    QTest::newRow("arrays at the limit") << nestedArrays(wire::maxNestingDepth) << true;
    QTest::newRow("arrays one past the limit") << nestedArrays(wire::maxNestingDepth + 1) << false;
    // Wraps maxNestingDepth - 1 levels of {"a": around a final {}, giving exactly maxNestingDepth
    // objects. With a limit of 3 this gives {"a":{"a":{}}}.
    const QByteArray objects = [] {
        QByteArray text;
        for (int level = 1; level < wire::maxNestingDepth; ++level) {
            text += R"({"a":)";
        }
        return QByteArray(text + "{}" + QByteArray(wire::maxNestingDepth - 1, '}'));
    }();
    QTest::newRow("objects at the limit") << objects << true;
    // One more wrapping object takes the depth one past the limit.
    QTest::newRow("objects one past the limit") << QByteArray(R"({"b":)" + objects + "}") << false;
    // Brackets inside a text are no nesting.
    QTest::newRow("brackets in a text") << QByteArray("[\"" + QByteArray(100000, '[') + "\"]") << true;
    // 200 KB that would end the process while copied: refused before any value is used.
    QTest::newRow("a hundred thousand levels") << nestedArrays(100000) << false;
    // An unclosed run of the same length must also be refused.
    QTest::newRow("a hundred thousand levels, unclosed") << QByteArray(100000, '{') << false;
}

void TestWireJson::nestingIsLimited() {
    QFETCH(QByteArray, text);
    QFETCH(bool, decodes);
    // For rows expected to fail, it is enough that DecodeError is thrown.
    if (!decodes) {
        QVERIFY_THROWS_EXCEPTION(wire::DecodeError, wire::decode(text));
        return;
    }
    const wire::Json value = wire::decode(text);
    // What decodes can be copied and written again.
    const wire::Json copy = value;
    // The inputs contain no whitespace, so a byte-for-byte match shows that copying and encoding
    // again leave the text unchanged.
    QCOMPARE(wire::encode(copy), text);
}

// Ids keep the form they came in: an integer stays an integer however large, a fraction stays a fraction.
void TestWireJson::exactNumbersAreWrittenAsRead_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("integer beyond 2^53") << QByteArray(R"({"v":9007199254740993})");
    QTest::newRow("negative integer") << QByteArray(R"({"v":-42})");
    QTest::newRow("fraction") << QByteArray(R"({"v":12.5})");
    QTest::newRow("null") << QByteArray(R"({"v":null})");
}

void TestWireJson::exactNumbersAreWrittenAsRead() {
    QFETCH(QByteArray, json);
    wire::Json out = wire::Json::object();
    // Absent or null comes back as an empty optional, which writes null. Any other value writes in
    // the form it was read.
    out["v"] = wire::write(wire::optExactNumber(wire::decodeObject(json), "v"));
    // An exact byte match shows that 9007199254740993 is not rounded and 12.5 stays a fraction.
    QCOMPARE(wire::encode(out), json);
}

// The object keeps insertion order, so zeta comes before alpha. Empty optionals are written as
// null, not left out. A double 90.0 is written as "90.0", while a qint64 90 is written as "90".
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

// A learner born at Nowruz midnight keeps the birth date through a read and a write: never "".
void TestWireJson::skippedLocalTimeIsWrittenAsItsInstant() {
    // In Tehran the skipped midnight reads as 01:00 on the same day, so the date itself survives.
    const auto read = wire::parseIsoDate("2021-03-22T00:00:00");
    QVERIFY(read.has_value());
    QVERIFY(read->isValid());
    QCOMPARE(read->date(), QDate(2021, 3, 22));
    const wire::Json written = wire::write(read);
    // get<std::string> needs a string Json, so this also checks that the value was written as
    // text. The written time is the adjusted instant in Tehran and the plain time elsewhere.
    QCOMPARE(QString::fromStdString(written.get<std::string>()),
             inTehran() ? QStringLiteral("2021-03-22T01:00:00.000")
                        : QStringLiteral("2021-03-22T00:00:00.000"));
    // An invalid date-time (one no reader gives) is written as null, not as an empty text.
    QVERIFY(wire::write(std::optional<QDateTime>(QDateTime())).is_null());
}

// A local time is written without a zone and a UTC time ends in Z. An offset of 12600 seconds,
// three and a half hours, is converted to UTC, so 10:15:30 becomes 06:45:30Z.
void TestWireJson::datesWrittenAsIso_data() {
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("local") << QDateTime(QDate(2024, 3, 20), QTime(10, 15, 30, 5), Qt::LocalTime)
                           << "2024-03-20T10:15:30.005";
    QTest::newRow("UTC") << QDateTime(QDate(2024, 3, 20), QTime(10, 15, 30), Qt::UTC) << "2024-03-20T10:15:30.000Z";
    QTest::newRow("offset goes out as UTC")
        << QDateTime(QDate(2024, 3, 20), QTime(10, 15, 30), Qt::OffsetFromUTC, 12600)
        << "2024-03-20T06:45:30.000Z";
    // clang-format on
}

// What is written reads back as the same instant.
void TestWireJson::datesWrittenAsIso() {
    QFETCH(QDateTime, value);
    QFETCH(QString, expected);
    const QString written = wire::formatIsoDate(value);
    QCOMPARE(written, expected);
    const auto back = wire::parseIsoDate(written.toStdString());
    QVERIFY(back.has_value());
    // Comparing milliseconds since the epoch checks the instant rather than the spec, so the
    // offset row passes even though it reads back as UTC.
    QCOMPARE(back->toMSecsSinceEpoch(), value.toMSecsSinceEpoch());
}

// toJson always writes the five fields in a fixed order, null where a field is missing, and drops
// unknown keys such as "extra". Each data element is written with key before value and null for a
// missing one.
void TestWireJson::customBehaviorModel_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("written"); // "fail" when reading fails
    const QByteArray nothing =
        R"({"data":null,"httpStatusCode":null,"zntStatusCode":null,"requestId":null,"message":null})";
    // clang-format off
    QTest::newRow("empty object") << QByteArray("{}") << QString(nothing);
    QTest::newRow("data null") << QByteArray(R"({"data":null})") << QString(nothing);
    QTest::newRow("full")
        << QByteArray(
               R"({"message":"پیام","data":[{"value":"v","key":"k"},{}],"requestId":"r","zntStatusCode":3,"httpStatusCode":498,"extra":1})")
        << QString::fromUtf8(
               R"({"data":[{"key":"k","value":"v"},{"key":null,"value":null}],"httpStatusCode":498,"zntStatusCode":3,"requestId":"r","message":"پیام"})");
    // data that is not a list is accepted as an empty list, but a list holding non-objects fails,
    // as the next row shows.
    QTest::newRow("data not a list gives an empty list")
        << QByteArray(R"({"data":"text"})")
        << QString(
               R"({"data":[],"httpStatusCode":null,"zntStatusCode":null,"requestId":null,"message":null})");
    QTest::newRow("data of non-objects") << QByteArray(R"({"data":[1]})") << "fail";
    QTest::newRow("key not a text") << QByteArray(R"({"data":[{"key":1}]})") << "fail";
    // The status is read with the integer rule, so 498.0 fails.
    QTest::newRow("status not an integer") << QByteArray(R"({"httpStatusCode":498.0})") << "fail";
    QTest::newRow("array") << QByteArray("[]") << "fail";
    // clang-format on
}

void TestWireJson::customBehaviorModel() {
    QFETCH(QByteArray, json);
    QFETCH(QString, written);
    QString out;
    try {
        // Only a DecodeError becomes "fail"; any other exception escapes and fails the test.
        out = CustomBehaviorModel::fromJson(QString::fromUtf8(json)).toJson();
    } catch (const wire::DecodeError&) {
        out = QStringLiteral("fail");
    }
    QCOMPARE(out, written);
}

// Runs the test object under a QCoreApplication, since no GUI is needed.
QTEST_GUILESS_MAIN(TestWireJson)
#include "tst_wire_json.moc"
