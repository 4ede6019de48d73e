/*
 * Turns picture names into files under <assets>/images and into image-provider URLs. Any name that
 * could reach outside that folder is refused.
 */
#include "zentrel_widgets/app_assets.h"

#include "app_services/app_services.h"

#include "zentrel_widgets/asset_image_provider.h"
#include "zentrel_widgets/tinted_image_provider.h"

#include <QDir>

namespace zentrel_widgets {

namespace {

// Rejects empty names, names with either kind of slash, and "." and "..", so "a/b.png" or ".."
// gives an empty result.
bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u"." && name != u"..";
}

} // namespace

QString AppAssets::imageFile(const QString& name) {
    const QString& assets = app_services::AppServices::instance().assetsPath();
    // Also empty while start-up has not yet set the assets path.
    if (!isPlainFileName(name) || assets.isEmpty()) {
        return {};
    }
    return QDir(assets).filePath(QStringLiteral("images/") + name);
}

QUrl AppAssets::image(const QString& name) {
    // Empty when imageFile refuses the name or no assets path is set. Whether the file exists is
    // not checked here.
    return imageFile(name).isEmpty() ? QUrl() : AssetImageProvider::sourceFor(name);
}

QUrl AppAssets::tinted(const QString& name, const QColor& color) {
    if (!isPlainFileName(name)) {
        return {};
    }
    // Checks only the name; the assets path is not checked here.
    return TintedImageProvider::sourceFor(name, color);
}

} // namespace zentrel_widgets
