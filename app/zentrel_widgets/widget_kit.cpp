#include "widget_kit.h"

#include "app_assets.h"
#include "asset_image_provider.h"
#include "network_image_cache.h"
#include "network_image_provider.h"
#include "tinted_image_provider.h"

#include <QDir>
#include <QQmlEngine>

namespace zentrel {

NetworkImageCache* installWidgetKit(QQmlEngine& engine, const QString& assetsPath,
                                    const QString& documentsPath) {
    AppAssets::setAssetsPath(assetsPath);
    const QString box =
        documentsPath.isEmpty() ? QString() : QDir(documentsPath).filePath(NetworkImageCache::boxName());
    auto* cache = new NetworkImageCache(box, &engine);
    engine.addImageProvider(QLatin1String(NetworkImageProvider::providerId), new NetworkImageProvider(cache));
    engine.addImageProvider(QLatin1String(TintedImageProvider::providerId), new TintedImageProvider);
    engine.addImageProvider(QLatin1String(AssetImageProvider::providerId), new AssetImageProvider);
    return cache;
}

} // namespace zentrel
