// The flavour values, the colour set and the swatch derived from one colour.
#include "app_services/app_services.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_widgets/app_colors.h"
#include "zentrel_widgets/colors_config.h"
#include "zentrel_widgets/flavors_config.h"
#include "zentrel_widgets/material_color.h"

#include <lumora/flavour_values.h>

#include <QtTest>

using namespace app_services;
using namespace zentrel_network;
using namespace zentrel_widgets;

namespace {

// An absent value reads as a null text, which no present value equals.
QString valueOf(const std::optional<QString>& value) {
    return value.value_or(QString());
}

} // namespace

class TestFlavourAndColors : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { app_services::AppServices::reset(); }

    void textForms() {
        QCOMPARE(toString(Environment::lumora), QStringLiteral("Environment.lumora"));
        QCOMPARE(toString(Keys::appName), QStringLiteral("Keys.appName"));
        QCOMPARE(toString(Keys::appNamePersian), QStringLiteral("Keys.appNamePersian"));
        QCOMPARE(toString(Keys::xClientId), QStringLiteral("Keys.xClientId"));
        QCOMPARE(toString(Keys::splashText), QStringLiteral("Keys.splashText"));
    }

    void lumoraValues() {
        const FlavorsConfig config = lumoraFlavorsConfig();
        QVERIFY(config.flavor() == Environment::lumora);
        QCOMPARE(valueOf(config.getString(Keys::appName)), QStringLiteral("Lumora"));
        QCOMPARE(valueOf(config.getString(Keys::appNamePersian)), QStringLiteral("لومورا"));
        QCOMPARE(valueOf(config.getString(Keys::splashText)), QStringLiteral("لومورا"));
        QCOMPARE(valueOf(config.getString(Keys::initialRoute)), QStringLiteral("/"));
        QCOMPARE(valueOf(config.getString(Keys::baseUrl)), QStringLiteral(LUMORA_FLAVOUR_BASE_URL));
        QCOMPARE(valueOf(config.getString(Keys::xClientId)), QStringLiteral(LUMORA_FLAVOUR_CLIENT_ID));
        QCOMPARE(config.getString(Keys::xClientId)->size(), 36);
        // The map keeps the keys' order.
        QStringList order;
        for (const auto& [key, value] : config.values()) {
            order.append(toString(key));
        }
        QCOMPARE(order, (QStringList{"Keys.appName", "Keys.appNamePersian", "Keys.baseUrl", "Keys.xClientId",
                                     "Keys.initialRoute", "Keys.splashText"}));
    }

    void missingKeyIsAbsent() {
        const FlavorsConfig config(Environment::lumora, {{Keys::appName, QStringLiteral("Lumora")}});
        QVERIFY(!config.getString(Keys::xClientId).has_value());
    }

    void processInstanceIsSetOnce() {
        QVERIFY(!app_services::AppServices::instance().hasFlavour());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)app_services::AppServices::instance().flavour());
        app_services::AppServices::instance().setFlavour(zentrel_widgets::lumoraFlavorsConfig());
        QCOMPARE(valueOf(app_services::AppServices::instance().flavour().getString(Keys::appName)),
                 QStringLiteral("Lumora"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, app_services::AppServices::instance().setFlavour(
                                                       zentrel_widgets::lumoraFlavorsConfig()));
    }

    void colourSetInOrder() {
        ColorsConfig::generate(app_services::AppServices::instance().typeRegistry());
        const auto colors = AppColors::lookup();
        QList<QRgb> values;
        for (const QColor& color : colors->all()) {
            values.append(color.rgba());
        }
        const QList<QRgb> expected{0xFF004C52, 0xFF004C52, 0xFF4A4A4A, 0xFF004C52, 0xFF004C52,
                                   0xFF4A4A4A, 0xFF3275BB, 0xFFA4A4A4, 0xFFD7D7D7, 0xFFBF3030,
                                   0xFF004C52, 0xFFF5F5F5, 0xFFECF8F9};
        QCOMPARE(values, expected);
    }

    void colourSetRegisteredOnce() {
        QVERIFY_THROWS_EXCEPTION(zentrel_network::RegistryError, AppColors::lookup());
        ColorsConfig::generate(app_services::AppServices::instance().typeRegistry());
        QVERIFY_THROWS_EXCEPTION(
            zentrel_network::RegistryError,
            ColorsConfig::generate(app_services::AppServices::instance().typeRegistry()));
    }

    void swatch_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<uint>("expected");
        QTest::newRow("50") << 50 << 0xFFE6EDEEu;
        QTest::newRow("100") << 100 << 0xFFCCDBDCu;
        QTest::newRow("200") << 200 << 0xFF99B7BAu;
        QTest::newRow("300") << 300 << 0xFF669497u;
        QTest::newRow("400") << 400 << 0xFF337075u;
        QTest::newRow("500") << 500 << 0xFF004C52u;
        QTest::newRow("600") << 600 << 0xFF00444Au;
        QTest::newRow("700") << 700 << 0xFF003D42u;
        QTest::newRow("800") << 800 << 0xFF003539u;
        QTest::newRow("900") << 900 << 0xFF002E31u;
    }
    void swatch() {
        QFETCH(int, key);
        QFETCH(uint, expected);
        const MaterialColor swatch = generateMaterialColor(QColor::fromRgba(0xFF004C52));
        QCOMPARE(swatch.swatch.size(), size_t(10));
        QCOMPARE(swatch.value.rgba(), 0xFF004C52u);
        QCOMPARE(swatch.shade(key).rgba(), QRgb(expected));
    }

    void channelRounding_data() {
        QTest::addColumn<int>("channel");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("tint");
        QTest::addColumn<int>("shade");
        // 229.5 goes away from zero.
        QTest::newRow("half up") << 0 << 0.9 << 230 << 0;
        QTest::newRow("shade half") << 5 << 0.1 << 30 << 4;
        QTest::newRow("white stays") << 255 << 0.5 << 255 << 127;
        QTest::newRow("over one clamps") << 100 << 2.0 << 255 << 0;
    }
    void channelRounding() {
        QFETCH(int, channel);
        QFETCH(double, factor);
        QFETCH(int, tint);
        QFETCH(int, shade);
        QCOMPARE(zentrel_widgets::tintValue(channel, factor), tint);
        QCOMPARE(zentrel_widgets::shadeValue(channel, factor), shade);
    }

    void tintedColourIsOpaque() {
        const QColor translucent = QColor::fromRgba(0x40102030);
        QCOMPARE(zentrel_widgets::tintColor(translucent, 0.5).alpha(), 255);
        QCOMPARE(zentrel_widgets::shadeColor(translucent, 0.5).alpha(), 255);
    }
};

QTEST_GUILESS_MAIN(TestFlavourAndColors)
#include "tst_flavour_and_colors.moc"
