// Typed key-value storage: the stored value form, the reading rules and the single opening.
#include "app_services/app_services.h"
#include "fake_clock.h"

#include "task_helpers.h"

#include "zentrel_authentication_token/stored_models.h"
#include "zentrel_barbarian/barbarian.h"
#include "zentrel_barbarian/memory_settings_store.h"

#include <QCoroTask>
#include <QtTest>

#include <cmath>

namespace wire = zentrel_network::wire;
using namespace app_services;
using namespace zentrel_authentication_token;
using namespace zentrel_barbarian;

using zentrel_barbarian::Barbarian;
using Encoder = std::function<QString()>;
// Registering the std::function type lets QTest::addColumn and QFETCH carry an encoding call as a
// table column, which writesTheStoredForm_data relies on.
Q_DECLARE_METATYPE(Encoder)

namespace {

// The kind and text of what Barbarian::read gave, for comparing in a table.
QString describe(const std::optional<Barbarian::Value>& value) {
    // A missing value and every stored text that Barbarian::read rejects both describe as
    // "absent". So the tables alone cannot tell a missing key from an unreadable one, and
    // readsStoredTexts checks contains separately.
    if (!value) {
        return QStringLiteral("absent");
    }
    // The final branch takes every alternative other than text, int, double and bool as the model
    // case. It expects a std::any holding a QString, as probeReader returns; std::any_cast throws
    // std::bad_any_cast on any other content.
    return std::visit(
        [](const auto& v) -> QString {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, QString>) {
                return QStringLiteral("text:") + v;
            } else if constexpr (std::is_same_v<V, qint64>) {
                return QStringLiteral("int:") + QString::number(v);
            } else if constexpr (std::is_same_v<V, double>) {
                // The expected doubles are spelled with the same doubleText the storage writes.
                // For example, "double__type__3" describes as "double:3.0".
                return QStringLiteral("double:") + Barbarian::doubleText(v);
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? QStringLiteral("bool:true") : QStringLiteral("bool:false");
            } else {
                return QStringLiteral("model:") + std::any_cast<QString>(v);
            }
        },
        *value);
}

// A reader that takes the decoded literal of a model and refuses the text "refuse".
std::any probeReader(const wire::Json& json) {
    // Only a JSON string is accepted. In the "model" row the payload after the marker is a JSON
    // string literal, so the reader gets the text {"a":1}.
    if (!json.is_string()) {
        throw wire::DecodeError("not a text");
    }
    const QString text = QString::fromStdString(json.get<std::string>());
    // Throwing wire::DecodeError is how a reader rejects a value. The "refuse" row expects
    // Barbarian::read to turn that throw into absent rather than pass it on.
    if (text == QLatin1String("refuse")) {
        throw wire::DecodeError("refused");
    }
    // The text goes back inside std::any, which describe later casts back to QString.
    return text;
}

} // namespace

// Every test function starts on a fresh, empty memory store through the init slot. The opening
// tests replace that store with their own openers.
class TestBarbarian : public QObject {
    Q_OBJECT

private:
    // The store handed to Barbarian by the opener. Tests write raw stored texts into it with
    // setString, bypassing Barbarian's encoding.
    std::shared_ptr<zentrel_barbarian::MemorySettingsStore> m_store;

    void openMemoryStore() {
        // AppServices is reset before the opener is set, so the next Barbarian::init opens anew
        // through this opener. concurrentInitOpensOnce shows that, without a reset, a later init
        // reuses the first opening.
        app_services::AppServices::reset();
        m_store = std::make_shared<zentrel_barbarian::MemorySettingsStore>();
        // A local copy lets the opener capture the shared_ptr by value and hold its own reference
        // to the store.
        auto store = m_store;
        Barbarian::setStoreOpener(
            [store]() -> QCoro::Task<std::shared_ptr<zentrel_barbarian::SettingsStore>> { co_return store; });
        auto opening = Barbarian::init();
        // finish runs the opening task to its end and gives the Barbarian pointer. Checking for
        // non-null stops a test from running without an open store.
        QVERIFY(testing_support::finish(opening) != nullptr);
    }

private slots:
    void init() { openMemoryStore(); }
    // The opener is cleared so that no captured store stays referenced after the last test.
    void cleanupTestCase() {
        app_services::AppServices::reset();
        Barbarian::setStoreOpener(nullptr);
    }

    // Each row puts a raw text under "key" and expects describe's result. The stored form is a
    // type name, the marker "__type__", then the payload.
    void readsStoredTexts_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("text") << "String__type__سلام" << "text:سلام";
        QTest::newRow("empty text") << "String__type__" << "text:";
        // Split at the first marker only: a text holding the marker reads back whole.
        QTest::newRow("text holding the marker") << "String__type__a__type__b" << "text:a__type__b";
        QTest::newRow("text of only markers") << "String__type____type__" << "text:__type__";
        QTest::newRow("int") << "int__type__12" << "int:12";
        QTest::newRow("negative int") << "int__type__-7" << "int:-7";
        // A fraction, a non-number and 9223372036854775808 (one past the largest qint64) all read
        // as absent, not as a truncated or wrapped number.
        QTest::newRow("int with fraction") << "int__type__12.5" << "absent";
        QTest::newRow("int not a number") << "int__type__abc" << "absent";
        QTest::newRow("int beyond 64 bits") << "int__type__9223372036854775808" << "absent";
        QTest::newRow("double") << "double__type__1.5" << "double:1.5";
        QTest::newRow("double without fraction") << "double__type__2.0" << "double:2.0";
        QTest::newRow("double exponent") << "double__type__1e-7" << "double:1e-7";
        // A double payload written without a fraction is accepted. doubleText then spells it with
        // ".0".
        QTest::newRow("double from int text") << "double__type__3" << "double:3.0";
        QTest::newRow("double not a number") << "double__type__abc" << "absent";
        // The spelling "-Infinity" is accepted, while the C library's "inf" reads as absent.
        QTest::newRow("double infinity") << "double__type__-Infinity" << "double:-Infinity";
        QTest::newRow("double C spelling of infinity") << "double__type__inf" << "absent";
        QTest::newRow("bool true") << "bool__type__true" << "bool:true";
        // Only the exact text "true" is true. "True" and "1" read as false, not as absent.
        QTest::newRow("bool True") << "bool__type__True" << "bool:false";
        QTest::newRow("bool other") << "bool__type__1" << "bool:false";
        // A stored null reads as absent, just like a missing key.
        QTest::newRow("null") << "Null__type__null" << "absent";
        QTest::newRow("no marker") << "written by something else" << "absent";
        QTest::newRow("empty") << "" << "absent";
        // The model payload is parsed as JSON and the parsed value goes to the reader. The type
        // name before the marker is not checked against the reader.
        QTest::newRow("model") << "Probe__type__\"{\\\"a\\\":1}\"" << R"(model:{"a":1})";
        QTest::newRow("model holding the marker") << R"(Probe__type__"x__type__y")" << "model:x__type__y";
        // A payload that is not valid JSON reads as absent.
        QTest::newRow("model not JSON") << "Probe__type__{not json" << "absent";
        QTest::newRow("model the reader refuses") << R"(Probe__type__"refuse")" << "absent";
        // An empty type name still counts as a model, and the payload goes to the reader.
        QTest::newRow("model without type name") << R"(__type__"x")" << "model:x";
    }
    void readsStoredTexts() {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        m_store->setString(QStringLiteral("key"), stored);
        QCOMPARE(describe(Barbarian::read(QStringLiteral("key"), probeReader)), expected);
        // contains is true for every row, including those read as absent. It reports that the key
        // is present in the store, whatever its text holds.
        QVERIFY(Barbarian::contains(QStringLiteral("key")));
    }

    void missingKeyReadsAbsent() {
        QVERIFY(!Barbarian::contains(QStringLiteral("none")));
        QCOMPARE(describe(Barbarian::read(QStringLiteral("none"), probeReader)), QStringLiteral("absent"));
    }

    // The typed read<T> gives nullopt when the stored kind differs from T, instead of converting.
    // The int 12 is neither a text nor a bool.
    void typedReadGivesOnlyItsType() {
        Barbarian::write(QStringLiteral("n"), 12);
        QCOMPARE(Barbarian::read<qint64>(QStringLiteral("n")), std::optional<qint64>(12));
        QCOMPARE(Barbarian::read<QString>(QStringLiteral("n")), std::nullopt);
        QCOMPARE(Barbarian::read<bool>(QStringLiteral("n")), std::nullopt);
    }

    // The encoded texts are compared exactly, character for character, because they are the forms
    // that later runs must read back.
    void writesTheStoredForm_data() {
        QTest::addColumn<Encoder>("encode");
        QTest::addColumn<QString>("stored");
        QTest::newRow("text") << Encoder([] { return Barbarian::encode(QStringLiteral("سلام")); })
                              << "String__type__سلام";
        QTest::newRow("int") << Encoder([] { return Barbarian::encode(12); }) << "int__type__12";
        // -9007199254740993 is -(2^53 + 1), which a double cannot hold exactly. The row shows that
        // ints are written without passing through a double.
        QTest::newRow("64-bit int") << Encoder([] { return Barbarian::encode(qint64(-9007199254740993)); })
                                    << "int__type__-9007199254740993";
        QTest::newRow("double 1.5") << Encoder([] { return Barbarian::encode(1.5); }) << "double__type__1.5";
        QTest::newRow("double 2.0") << Encoder([] { return Barbarian::encode(2.0); }) << "double__type__2.0";
        QTest::newRow("double 0.1") << Encoder([] { return Barbarian::encode(0.1); }) << "double__type__0.1";
        // Large doubles change form between 1e20 and 1e21. 1e20 is written in full with ".0",
        // while 1e21 becomes "1e+21".
        QTest::newRow("double 1e21") << Encoder([] { return Barbarian::encode(1e21); }) << "double__type__1e+21";
        QTest::newRow("double 1e20") << Encoder([] { return Barbarian::encode(1e20); })
                                     << "double__type__100000000000000000000.0";
        // Small doubles change form between 0.000001 and 1e-7. 0.000001 stays plain, while 1e-7
        // and -2.5e-10 use an exponent.
        QTest::newRow("double 1e-7") << Encoder([] { return Barbarian::encode(1e-7); }) << "double__type__1e-7";
        QTest::newRow("double 0.000001")
            << Encoder([] { return Barbarian::encode(0.000001); }) << "double__type__0.000001";
        QTest::newRow("double -2.5e-10")
            << Encoder([] { return Barbarian::encode(-2.5e-10); }) << "double__type__-2.5e-10";
        QTest::newRow("bool") << Encoder([] { return Barbarian::encode(false); }) << "bool__type__false";
        // Both std::nullopt and an empty optional encode to the Null form, which reads back as
        // absent.
        QTest::newRow("null") << Encoder([] { return Barbarian::encode(std::nullopt); }) << "Null__type__null";
        QTest::newRow("absent optional")
            << Encoder([] { return Barbarian::encode(std::optional<QString>()); }) << "Null__type__null";
        // The model's JSON text is itself written as a JSON string literal, so quotes and
        // backslashes are escaped twice. In the model JSON, a"b\c becomes a\"b\\c, and both are
        // escaped again in the outer literal. Unset fields appear as null, in a fixed key order.
        QTest::newRow("model")
            << Encoder([] {
                   zentrel_authentication_token::AccessTokenModel model;
                   model.accessToken = QStringLiteral("a\"b\\c");
                   model.firstName = QStringLiteral("زهرا");
                   return Barbarian::encode(model);
               })
            << "AccessTokenModel__type__\"{\\\"access_token\\\":\\\"a\\\\\\\"b\\\\\\\\c\\\",\\\"expires_"
               "in\\\":null,\\\"token_type\\\":null,"
               "\\\"refresh_token\\\":null,\\\"scope\\\":null,\\\"sub\\\":null,\\\"need_change_password\\\":"
               "null,\\\"username\\\":null,"
               "\\\"email\\\":null,\\\"phone\\\":null,\\\"firstName\\\":\\\"زهرا\\\",\\\"lastName\\\":null,"
               "\\\"image\\\":null,"
               "\\\"need_update_profile\\\":null}\"";
    }
    void writesTheStoredForm() {
        QFETCH(Encoder, encode);
        QFETCH(QString, stored);
        QCOMPARE(encode(), stored);
    }

    // The values cover a negative zero, the smallest subnormal (5e-324), the largest finite double
    // and 1/3, which needs 17 significant digits. Each row is named by its stored spelling.
    void doublesReadBackTheSame_data() {
        QTest::addColumn<double>("value");
        for (double value :
             {1.5, 2.0, 0.1, 1.0 / 3.0, 1e21, 1e-7, -0.0, 123456789.125, 5e-324, 1.7976931348623157e308}) {
            QTest::newRow(qPrintable(Barbarian::doubleText(value))) << value;
            // clang-format on
        }
    }
    void doublesReadBackTheSame() {
        QFETCH(double, value);
        Barbarian::write(QStringLiteral("d"), value);
        const std::optional<double> read = Barbarian::read<double>(QStringLiteral("d"));
        QVERIFY(read);
        // The sign is compared on its own because -0.0 == 0.0. The value comparison alone would
        // still pass if writing lost the sign.
        QCOMPARE(std::signbit(*read), std::signbit(value));
        QCOMPARE(*read, value);
    }

    // The fields are given mixed JSON kinds (a number, an array and text with quotes and a
    // backslash). Comparing toJson outputs checks that every field survives the round trip.
    void modelReadsBackEqual() {
        zentrel_authentication_token::AccessTokenModel model;
        model.accessToken = QStringLiteral("x.y.z");
        model.expiresIn = 3600;
        model.lastName = QStringLiteral("احمدی \"نیک\" \\ ");
        model.email = 5;
        model.image = wire::Json::array({1, "a"});
        Barbarian::write(QStringLiteral("m"), model);
        const auto read = Barbarian::read<zentrel_authentication_token::AccessTokenModel>(
            QStringLiteral("m"), [](const wire::Json& json) {
                // The decoded JSON is the outer string literal, and get<std::string> gives the
                // model's own JSON text for fromJson.
                return AccessTokenModel::fromJson(QString::fromStdString(json.get<std::string>()));
            });
        QVERIFY(read);
        QCOMPARE(read->toJson(), model.toJson());
    }

    void removeTakesTheKeyAtOnce() {
        Barbarian::write(QStringLiteral("k"), true);
        auto removal = Barbarian::remove(QStringLiteral("k"));
        // The key is gone for contains before the removal task is finished. The task is finished
        // afterwards so that none is left pending.
        QVERIFY(!Barbarian::contains(QStringLiteral("k")));
        testing_support::finish(removal);
    }

    void concurrentInitOpensOnce() {
        app_services::AppServices::reset(); // the case's own opening, on its own clock
        // The opener's sleep goes through AppServices' clock, so it ends only when this fake clock
        // is advanced. That keeps both inits in progress together.
        testing_support::ScopedFakeClock time;
        int openings = 0;
        Barbarian::setStoreOpener(
            [&openings]() -> QCoro::Task<std::shared_ptr<zentrel_barbarian::SettingsStore>> {
                ++openings;
                co_await app_services::AppServices::instance().clock().sleep(std::chrono::milliseconds(100));
                co_return std::make_shared<zentrel_barbarian::MemorySettingsStore>();
            });
        auto first = Barbarian::init();
        auto second = Barbarian::init();
        // Neither task is ready before the advance, so the second init cannot have finished
        // through an opening of its own.
        QVERIFY(!first.isReady());
        QVERIFY(!second.isReady());
        time.clock.advance(std::chrono::milliseconds(100));
        Barbarian* a = testing_support::finish(first);
        Barbarian* b = testing_support::finish(second);
        QCOMPARE(openings, 1);
        QVERIFY(a);
        QCOMPARE(a, b);
        auto third = Barbarian::init();
        QCOMPARE(testing_support::finish(third), a);
        // A third init after the opening has finished gets the same Barbarian and does not call
        // the opener again.
        QCOMPARE(openings, 1);
    }

    void failedOpeningIsTriedAgain() {
        app_services::AppServices::reset();
        int openings = 0;
        Barbarian::setStoreOpener(
            [&openings]() -> QCoro::Task<std::shared_ptr<zentrel_barbarian::SettingsStore>> {
                // Only the first call throws; later calls open a memory store.
                if (++openings == 1) {
                    throw std::runtime_error("store refused");
                }
                co_return std::make_shared<zentrel_barbarian::MemorySettingsStore>();
            });
        auto failing = Barbarian::init();
        // The failure reaches the task through the event loop, so QTRY_VERIFY polls until the task
        // is ready.
        QTRY_VERIFY(failing.isReady());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, testing_support::finish(failing));
        // With no store open, Barbarian::contains throws std::logic_error.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)Barbarian::contains(QStringLiteral("k")));
        auto retry = Barbarian::init();
        QVERIFY(testing_support::finish(retry));
        // A failed opening is not kept: the retry calls the opener a second time.
        QCOMPARE(openings, 2);
    }
};

QTEST_GUILESS_MAIN(TestBarbarian)
#include "tst_barbarian.moc"
