/*
 * Checks the two-step font installers against the bundled assets folder and against a folder that
 * holds a single weight. styles() reads back which Vazirmatn weights the font database holds at
 * each step.
 */
#include "zentrel_widgets/app_fonts.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

// The bundled font, registered in two steps: what the first screen draws before its first frame, the
// other weights after it.
class TestAppFonts : public QObject {
    Q_OBJECT
private slots:
    void init();
    void firstScreenWeightsThenTheRest();
    void allAtOnce();
    void withoutTheFirstScreenFiles();

private:
    // Sorted so comparisons with fixed lists do not depend on the order the weights were
    // registered.
    static QStringList styles() {
        QStringList list = QFontDatabase::styles(QStringLiteral("Vazirmatn"));
        list.sort();
        return list;
    }
};

// QTest runs this before each slot, so every test starts with no application fonts, no iransans
// substitution and the default application font.
void TestAppFonts::init() {
    QFontDatabase::removeAllApplicationFonts();
    QFont::removeSubstitutions(QStringLiteral("iransans"));
    QGuiApplication::setFont(QFont());
}

void TestAppFonts::firstScreenWeightsThenTheRest() {
    QVERIFY(zentrel_widgets::installFirstScreenFonts(QStringLiteral(LUMORA_ASSETS_DIR)));
    QCOMPARE(styles(), (QStringList{"Light", "Regular"}));
    QCOMPARE(QFont::substitute(QStringLiteral("iransans")).toLower(), QStringLiteral("vazirmatn"));
    // The first step also sets the application font to the iransans family at 14 pixels, which the
    // substitution maps to Vazirmatn.
    QCOMPARE(QGuiApplication::font().family(), QStringLiteral("iransans"));
    QCOMPARE(QGuiApplication::font().pixelSize(), 14);

    zentrel_widgets::installRemainingFonts(QStringLiteral(LUMORA_ASSETS_DIR));
    // Nine styles in all: the two first-screen weights plus seven more.
    QCOMPARE(styles().size(), 9);
    QVERIFY(styles().contains(QStringLiteral("Bold")));
    QVERIFY(styles().contains(QStringLiteral("Medium")));
    QCOMPARE(QFont::substitute(QStringLiteral("iransans")).toLower(), QStringLiteral("vazirmatn"));
}

void TestAppFonts::allAtOnce() {
    // installAppFonts does both steps in one call and ends with the same nine styles and
    // substitution.
    QVERIFY(zentrel_widgets::installAppFonts(QStringLiteral(LUMORA_ASSETS_DIR)));
    QCOMPARE(styles().size(), 9);
    QCOMPARE(QFont::substitute(QStringLiteral("iransans")).toLower(), QStringLiteral("vazirmatn"));
}

void TestAppFonts::withoutTheFirstScreenFiles() {
    // An asset folder with only a bold weight: the first step finds nothing, the second still puts the
    // family in place.
    QTemporaryDir assets;
    QVERIFY(QDir(assets.path()).mkdir(QStringLiteral("fonts")));
    QVERIFY(QFile::copy(QStringLiteral(LUMORA_ASSETS_DIR "/fonts/Vazirmatn-Bold.ttf"),
                        assets.filePath(QStringLiteral("fonts/Vazirmatn-Bold.ttf"))));
    QVERIFY(!zentrel_widgets::installFirstScreenFonts(assets.path()));
    // With no first-screen weight found, the substitution is not added, so iransans still maps to
    // itself.
    QCOMPARE(QFont::substitute(QStringLiteral("iransans")), QStringLiteral("iransans"));
    zentrel_widgets::installRemainingFonts(assets.path());
    QCOMPARE(styles(), QStringList{"Bold"});
    QCOMPARE(QFont::substitute(QStringLiteral("iransans")).toLower(), QStringLiteral("vazirmatn"));
}

QTEST_MAIN(TestAppFonts)
#include "tst_app_fonts.moc"
