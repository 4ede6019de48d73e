#include "app_assets.h"

#include "asset_image_provider.h"
#include "tinted_image_provider.h"

#include <QDir>

namespace {

QString& storedAssetsPath() {
    static QString path;
    return path;
}

bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u"." && name != u"..";
}

} // namespace

void AppAssets::setAssetsPath(const QString& path) {
    storedAssetsPath() = path;
}

QString AppAssets::assetsPath() {
    return storedAssetsPath();
}

QString AppAssets::imageFile(const QString& name) {
    if (!isPlainFileName(name) || storedAssetsPath().isEmpty()) {
        return {};
    }
    return QDir(storedAssetsPath()).filePath(QStringLiteral("images/") + name);
}

QUrl AppAssets::image(const QString& name) {
    return imageFile(name).isEmpty() ? QUrl() : zentrel::AssetImageProvider::sourceFor(name);
}

QUrl AppAssets::tinted(const QString& name, const QColor& color) {
    if (!isPlainFileName(name)) {
        return {};
    }
    return zentrel::TintedImageProvider::sourceFor(name, color);
}
