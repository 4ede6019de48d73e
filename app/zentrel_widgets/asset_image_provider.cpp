/*
 * Serves the application's PNG pictures to QML under the zentrelasset scheme. An id is resolved
 * through AppAssets::imageFile, then read and scaled to the size QML asks for.
 */
#include "zentrel_widgets/asset_image_provider.h"

#include "zentrel_widgets/app_assets.h"

#include <QFile>
#include <QImageReader>

namespace zentrel_widgets {

AssetImageProvider::AssetImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

QUrl AssetImageProvider::sourceFor(const QString& name) {
    return QUrl(QStringLiteral("image://%1/%2").arg(QLatin1String(providerId), name));
}

QImage AssetImageProvider::readPng(const QString& path, const QSize& requestedSize) {
    QFile file(path);
    // A name that imageFile refused arrives as an empty path and yields a null image.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // With the format named and detection off, the reader asks no plug-in.
    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    const QSize natural = reader.size();
    if (natural.isValid() && (requestedSize.width() > 0 || requestedSize.height() > 0)) {
        // A side that was not requested becomes 1000 times the natural side, so it never limits
        // the scale. Natural 200x100 with 50x0 requested gives a bound of 50x100000 and a result
        // of 50x25.
        const QSize bound(requestedSize.width() > 0 ? requestedSize.width() : natural.width() * 1000,
                          requestedSize.height() > 0 ? requestedSize.height() : natural.height() * 1000);
        reader.setScaledSize(natural.scaled(bound, Qt::KeepAspectRatio));
    }
    return reader.read();
}

QImage AssetImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QImage image = readPng(AppAssets::imageFile(id), requestedSize);
    // Reports the size actually read, which is 0x0 when the image is null.
    if (size) {
        *size = image.size();
    }
    return image;
}

} // namespace zentrel_widgets
