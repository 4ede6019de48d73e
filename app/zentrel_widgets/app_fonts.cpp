/*
 * Registers the bundled font files with Qt and maps the name "iransans" to the family they
 * provide, then makes "iransans" the application font at 14 px. Either all files load in one step,
 * or the two first-screen weights load first and the rest later. The second step sets the mapping
 * only if the first one found no family.
 */
#include "zentrel_widgets/app_fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace zentrel_widgets {

namespace {

// The two weights the first screen needs. These files are excluded from the remaining set so they
// are never added twice.
const QStringList kFirstScreenFiles{QStringLiteral("Vazirmatn-Regular.ttf"),
                                    QStringLiteral("Vazirmatn-Light.ttf")};

QDir fontFolder(const QString& assetsPath) {
    return QDir(QDir(assetsPath).filePath(QStringLiteral("fonts")));
}

// Registers `files` of the font folder; the family of the first that loads, or empty.
QString addFonts(const QDir& fonts, const QStringList& files) {
    QString family;
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(file));
        // Files that fail to load give a negative id and are skipped; only the family of the first
        // file that loads is kept.
        if (id >= 0 && family.isEmpty()) {
            family = QFontDatabase::applicationFontFamilies(id).value(0);
        }
    }
    return family;
}

QStringList remainingFiles(const QDir& fonts) {
    // Every .ttf in the folder, sorted by name, minus the first-screen files.
    QStringList files = fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    for (const QString& first : kFirstScreenFiles) {
        files.removeAll(first);
    }
    return files;
}

bool useFamily(const QString& family) {
    if (family.isEmpty()) {
        return false;
    }
    // Screens ask for "iransans", so mapping that name to the loaded family gives them the bundled
    // font without any change to the screens.
    QFont::insertSubstitution(QStringLiteral("iransans"), family);
    QFont font(QStringLiteral("iransans"));
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
    return true;
}

} // namespace

bool installAppFonts(const QString& assetsPath) {
    const QDir fonts = fontFolder(assetsPath);
    QString family = addFonts(fonts, kFirstScreenFiles);
    const QString other = addFonts(fonts, remainingFiles(fonts));
    // The first-screen family is preferred. The remaining files decide only when neither
    // first-screen file loaded.
    return useFamily(family.isEmpty() ? other : family);
}

bool installFirstScreenFonts(const QString& assetsPath) {
    return useFamily(addFonts(fontFolder(assetsPath), kFirstScreenFiles));
}

void installRemainingFonts(const QString& assetsPath) {
    const QDir fonts = fontFolder(assetsPath);
    const QString family = addFonts(fonts, remainingFiles(fonts));
    // Without the first screen's files the family comes from these.
    if (QFont::substitute(QStringLiteral("iransans")) == QLatin1String("iransans")) {
        useFamily(family);
    }
}

} // namespace zentrel_widgets
