// Screen classes, font sizes and the main page inset by window width.
#include "responsive_tools/responsive_extension.h"
#include "responsive_tools/responsive_sizes.h"

#include <QtTest>

#include <limits>

using namespace responsive_tools;

// Each test slot below runs once per row that its matching _data slot adds, and no window is
// needed because only width arithmetic is checked.
class TestResponsive : public QObject {
    Q_OBJECT

private slots:
    // The rows sit on each boundary. 700 is still small and 700.5 is already medium, so medium
    // starts above 700 and not at 701. 1279 is medium and 1280 is large. Every number row expects
    // exactly one class to hold.
    void screenClasses_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("medium");
        QTest::addColumn<bool>("large");
        QTest::addColumn<QString>("picked");
        // clang-format off
        QTest::newRow("320") << 320.0 << true << false << false << "small";
        QTest::newRow("700") << 700.0 << true << false << false << "small";
        QTest::newRow("700.5") << 700.5 << false << true << false << "medium";
        QTest::newRow("701") << 701.0 << false << true << false << "medium";
        QTest::newRow("1279") << 1279.0 << false << true << false << "medium";
        QTest::newRow("1280") << 1280.0 << false << false << true << "large";
        QTest::newRow("1920") << 1920.0 << false << false << true << "large";
        // Not a number: no class holds, the small value is picked.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false << false << false << "small";
        // clang-format on
    }
    // The three predicates are checked one by one, so overlapping or missing ranges fail. The
    // picker is then given three distinct strings, so its result names the branch it took.
    void screenClasses() {
        QFETCH(double, width);
        QFETCH(bool, small);
        QFETCH(bool, medium);
        QFETCH(bool, large);
        QFETCH(QString, picked);
        QCOMPARE(ResponsiveExtension::isScreenSizeSmall(width), small);
        QCOMPARE(ResponsiveExtension::isScreenSizeMedium(width), medium);
        QCOMPARE(ResponsiveExtension::isScreenSizeLarge(width), large);
        // The picker takes its values in the order large, medium, small.
        const QString large_ = QStringLiteral("large"), medium_ = QStringLiteral("medium"),
                      small_ = QStringLiteral("small");
        QCOMPARE(ResponsiveExtension::getValueForScreenType(width, large_, medium_, small_), picked);
    }

    // One width from each class is tried, and every font helper must give the same size at all
    // three.
    void fontSizesAreTheSameEverywhere() {
        for (const double width : {400.0, 1000.0, 1600.0}) {
            QCOMPARE(ResponsiveExtension::fontNormal(width), 12.0);
            QCOMPARE(ResponsiveExtension::fontMedium(width), 14.0);
            QCOMPARE(ResponsiveExtension::fontLarge(width), 16.0);
            QCOMPARE(ResponsiveExtension::fontLarge2X(width), 18.0);
            QCOMPARE(ResponsiveExtension::fontLarge4X(width), 22.0);
        }
    }

    // The inset is not monotonic. Within a class it grows with width, then drops at a class
    // change: 700 gives 116 but 800 gives 24, and 1279 gives 223.5 but 1280 gives 40. In the large
    // rows the content between the insets stays 1200 wide: 1280 - 2 * 40 and 1920 - 2 * 360. The
    // extra row adds its amount to each side: 24 + 10 = 34.
    void mainPadding_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("extra");
        QTest::addColumn<double>("side");
        QTest::newRow("400") << 400.0 << 0 << 16.0;
        QTest::newRow("500") << 500.0 << 0 << 16.0;
        QTest::newRow("600") << 600.0 << 0 << 66.0;
        QTest::newRow("700") << 700.0 << 0 << 116.0;
        QTest::newRow("800") << 800.0 << 0 << 24.0;
        QTest::newRow("900") << 900.0 << 0 << 24.0;
        QTest::newRow("1000") << 1000.0 << 0 << 84.0;
        QTest::newRow("1279") << 1279.0 << 0 << 223.5;
        QTest::newRow("1280") << 1280.0 << 0 << 40.0;
        QTest::newRow("1920") << 1920.0 << 0 << 360.0;
        QTest::newRow("extra") << 800.0 << 10 << 34.0;
    }
    // Only the sides are padded: left and right must be equal, and top and bottom must stay zero.
    void mainPadding() {
        QFETCH(double, width);
        QFETCH(int, extra);
        QFETCH(double, side);
        const QMarginsF padding = ResponsiveSizes::getMainScreenPaddingSize(width, extra);
        QCOMPARE(padding.left(), side);
        QCOMPARE(padding.right(), side);
        QCOMPARE(padding.top(), 0.0);
        QCOMPARE(padding.bottom(), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestResponsive)
#include "tst_responsive.moc"
