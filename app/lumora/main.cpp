#include "lumora/main.h"

#include "orvanta/main.h"

#include "engine/app_entry.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QDir>
#include <QQuickStyle>

namespace lumora {

namespace {

// The bundled Vazirmatn stands in for the family "iransans" that every screen names.
void loadFonts(const QString& assetsPath) {
    const QDir fonts(QDir(assetsPath).filePath(QStringLiteral("fonts")));
    QString family;
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(file));
        if (id >= 0 && family.isEmpty()) {
            family = QFontDatabase::applicationFontFamilies(id).value(0);
        }
    }
    if (!family.isEmpty()) {
        QFont::insertSubstitution(QStringLiteral("iransans"), family);
    }
    QFont font(QStringLiteral("iransans"));
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
}

} // namespace

bool main(const engine::AppContext& context) {
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    loadFonts(context.assetsPath);
    orvanta::orvantaMain(context);
    return true;
}

} // namespace lumora
