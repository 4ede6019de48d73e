#pragma once

#include <QString>

class QQmlEngine;

namespace zentrel_widgets {

class NetworkImageCache;

// Puts the widget kit's image sources into `engine`: the network image cache (its disk cache in
// <documents>/lumora_image_cache) and the application pictures under <assets>/images, plain and tinted.
// The cache belongs to the engine; its concurrency limit is set by the caller.
NetworkImageCache* installWidgetKit(QQmlEngine& engine, const QString& assetsPath,
                                    const QString& documentsPath);

} // namespace zentrel_widgets
