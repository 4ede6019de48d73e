#include "zentrel_widgets/app_fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace zentrel_widgets {

bool installAppFonts(const QString& assetsPath) {
    const QDir fonts(QDir(assetsPath).filePath(QStringLiteral("fonts")));
    QString family;
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(file));
        if (id >= 0 && family.isEmpty()) {
            family = QFontDatabase::applicationFontFamilies(id).value(0);
        }
    }
    if (family.isEmpty()) {
        return false;
    }
    QFont::insertSubstitution(QStringLiteral("iransans"), family);
    QFont font(QStringLiteral("iransans"));
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
    return true;
}

} // namespace zentrel_widgets
