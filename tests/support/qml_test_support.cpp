#include "qml_test_support.h"
#include "qml_warnings.h"

#include "zentrel_widgets/app_fonts.h"
#include "zentrel_widgets/asset_image_provider.h"
#include "zentrel_widgets/tinted_image_provider.h"

#include <QQmlEngine>
#include <QQuickStyle>

using namespace zentrel_widgets;

void lumoraImportQmlModules();

namespace testing_support {

std::unique_ptr<QQmlEngine> createQmlEngine() {
    watchQmlWarnings();
    lumoraImportQmlModules();
    // Once: the style cannot change after the first engine has loaded the controls.
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return true;
    }();
    Q_UNUSED(styled);
    static const bool fonts = zentrel_widgets::installAppFonts(QStringLiteral(LUMORA_ASSETS_DIR));
    Q_UNUSED(fonts);
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The application's pictures, plain and tinted, come through their providers, as under
    // installWidgetKit.
    engine->addImageProvider(QLatin1String(zentrel_widgets::AssetImageProvider::providerId),
                             new zentrel_widgets::AssetImageProvider);
    engine->addImageProvider(QLatin1String(zentrel_widgets::TintedImageProvider::providerId),
                             new zentrel_widgets::TintedImageProvider);
    return engine;
}

} // namespace testing_support
