#include "zentrel_widgets/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

// Qt's own Persian texts, from a translations folder that holds both of Qt's catalogues, only the base
// one, or none.
class TestQtTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void texts_data();
    void texts();
    void goWithTheirOwner();

private:
    // A translations folder holding copies of these catalogues of Qt's own folder.
    bool makeFolder(QTemporaryDir& dir, const QStringList& catalogues) const;

    QString m_qtFolder;
};

namespace {

QString translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

} // namespace

void TestQtTranslations::initTestCase() {
    m_qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : {"qtbase_fa.qm", "qtdeclarative_fa.qm"}) {
        QVERIFY2(QFile::exists(QDir(m_qtFolder).filePath(QLatin1String(name))),
                 qPrintable(QStringLiteral("%1 is missing from %2 (Debian's qt6-translations-l10n)")
                                .arg(QLatin1String(name), m_qtFolder)));
    }
}

bool TestQtTranslations::makeFolder(QTemporaryDir& dir, const QStringList& catalogues) const {
    if (!dir.isValid()) {
        return false;
    }
    for (const QString& name : catalogues) {
        if (!QFile::copy(QDir(m_qtFolder).filePath(name), dir.filePath(name))) {
            return false;
        }
    }
    return true;
}

void TestQtTranslations::texts_data() {
    QTest::addColumn<QStringList>("catalogues");
    QTest::addColumn<int>("installed");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("qmlError");
    const QString english = QStringLiteral("Invalid empty URL");
    // clang-format off
    QTest::newRow("both") << QStringList{"qtbase_fa.qm", "qtdeclarative_fa.qm"} << 3
        << "ذخیره" << "بازکردن" << "نام پرونده" << "پرونده‌هایی از نوع" << "RTL" << "";
    QTest::newRow("base only") << QStringList{"qtbase_fa.qm"} << 2
        << "ذخیره" << "بازکردن" << "نام پرونده" << "پرونده‌هایی از نوع" << "RTL" << english;
    // The dialog's labels are only where Qt's base catalogue has them.
    QTest::newRow("declarative only") << QStringList{"qtdeclarative_fa.qm"} << 1
        << "Save" << "Open" << "File name" << "Filter" << "QT_LAYOUT_DIRECTION" << "";
    QTest::newRow("none") << QStringList{} << 0
        << "Save" << "Open" << "File name" << "Filter" << "QT_LAYOUT_DIRECTION" << english;
    // clang-format on
}

void TestQtTranslations::texts() {
    QFETCH(QStringList, catalogues);
    QFETCH(int, installed);
    QFETCH(QString, save);
    QFETCH(QString, open);
    QFETCH(QString, fileName);
    QFETCH(QString, filter);
    QFETCH(QString, direction);
    QFETCH(QString, qmlError);
    QTemporaryDir folder;
    QVERIFY(makeFolder(folder, catalogues));

    QObject owner;
    QCOMPARE(zentrel_widgets::installQtTranslations(&owner, folder.path()).size(), installed);
    QCOMPARE(owner.findChildren<QTranslator*>().size(), installed);
    // Qt's standard buttons, which its dialogs show.
    QCOMPARE(translated("QPlatformTheme", "Save"), save);
    QCOMPARE(translated("QPlatformTheme", "Open"), open);
    // Qt Quick's file dialog's own labels.
    QCOMPARE(translated("FileDialog", "File name"), fileName);
    QCOMPARE(translated("FileDialog", "Filter"), filter);
    QCOMPARE(translated("QGuiApplication", "QT_LAYOUT_DIRECTION"), direction);
    // Qt Quick's own texts come from its catalogue.
    if (qmlError.isEmpty()) {
        QVERIFY(translated("QQmlComponent", "Invalid empty URL") != QLatin1String("Invalid empty URL"));
    } else {
        QCOMPARE(translated("QQmlComponent", "Invalid empty URL"), qmlError);
    }
    // Nothing else of the dialog's context is made up.
    QCOMPARE(translated("FileDialog", "Folder"), QStringLiteral("Folder"));
}

void TestQtTranslations::goWithTheirOwner() {
    QTemporaryDir folder;
    QVERIFY(makeFolder(folder, {QStringLiteral("qtbase_fa.qm"), QStringLiteral("qtdeclarative_fa.qm")}));
    {
        QObject owner;
        const QList<QTranslator*> installed = zentrel_widgets::installQtTranslations(&owner, folder.path());
        QCOMPARE(installed.size(), 3);
        // The base catalogue deleted first leaves the dialog's labels English, and nothing dangling.
        delete installed.at(1);
        QCOMPARE(translated("FileDialog", "File name"), QStringLiteral("File name"));
        QCOMPARE(translated("QPlatformTheme", "Save"), QStringLiteral("Save"));
    }
    QCOMPARE(translated("QGuiApplication", "QT_LAYOUT_DIRECTION"), QStringLiteral("QT_LAYOUT_DIRECTION"));
    QCOMPARE(translated("QQmlComponent", "Invalid empty URL"), QStringLiteral("Invalid empty URL"));
}

QTEST_GUILESS_MAIN(TestQtTranslations)
#include "tst_qt_translations.moc"
