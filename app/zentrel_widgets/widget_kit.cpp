/*
 * Registers the widget kit's three image providers on a QML engine after setting the asset folder
 * on the app services singleton. It returns the network image cache for the caller to configure.
 */
#include "zentrel_widgets/widget_kit.h"

#include "app_services/app_services.h"

#include "zentrel_widgets/app_assets.h"
#include "zentrel_widgets/asset_image_provider.h"
#include "zentrel_widgets/network_image_cache.h"
#include "zentrel_widgets/network_image_provider.h"
#include "zentrel_widgets/tinted_image_provider.h"

#include <QDir>
#include <QQmlEngine>

namespace zentrel_widgets {

NetworkImageCache* installWidgetKit(QQmlEngine& engine, const QString& assetsPath,
                                    const QString& documentsPath) {
    // The assets path is set before any provider exists, so it is already in place for the first
    // image request.
    app_services::AppServices::instance().setAssetsPath(assetsPath);
    // An empty documents path gives an empty box path, which the cache receives as it is.
    const QString box =
        documentsPath.isEmpty() ? QString() : QDir(documentsPath).filePath(NetworkImageCache::boxName());
    // The engine is the parent, so it deletes the cache, and the returned pointer lives as long as
    // the engine.
    auto* cache = new NetworkImageCache(box, &engine);
    engine.addImageProvider(QLatin1String(NetworkImageProvider::providerId), new NetworkImageProvider(cache));
    engine.addImageProvider(QLatin1String(TintedImageProvider::providerId), new TintedImageProvider);
    engine.addImageProvider(QLatin1String(AssetImageProvider::providerId), new AssetImageProvider);
    return cache;
}

} // namespace zentrel_widgets
