#include "lumora/main.h"

#include "orvanta/main.h"

#include "engine/app_entry.h"

#include "zentrel_widgets/app_fonts.h"

#include <QGuiApplication>
#include <QQuickStyle>

namespace lumora {

bool main(const engine::AppContext& context) {
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    zentrel::installAppFonts(context.assetsPath);
    orvanta::orvantaMain(context);
    return true;
}

} // namespace lumora
