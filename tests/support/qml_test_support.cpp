#include "qml_test_support.h"

#include "zentrel_widgets/app_fonts.h"

#include <QQmlEngine>
#include <QQuickStyle>

using namespace zentrel_widgets;

void lumoraImportQmlModules();

namespace testing_support {

std::unique_ptr<QQmlEngine> createQmlEngine() {
    lumoraImportQmlModules();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    static const bool fonts = zentrel_widgets::installAppFonts(QStringLiteral(LUMORA_ASSETS_DIR));
    Q_UNUSED(fonts);
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    return engine;
}

} // namespace testing_support
