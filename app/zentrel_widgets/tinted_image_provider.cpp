/*
 * Serves the application's pictures in one colour to QML. sourceFor builds an image URL whose path
 * is the colour as hex ARGB without its '#', a slash and the picture name. requestImage splits
 * that id at its first slash, restores the colour, reads the PNG, scales it and then tints it.
 */
#include "zentrel_widgets/tinted_image_provider.h"

#include "zentrel_widgets/app_assets.h"
#include "zentrel_widgets/asset_image_provider.h"

#include <QPainter>

namespace zentrel_widgets {

TintedImageProvider::TintedImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

QUrl TintedImageProvider::sourceFor(const QString& name, const QColor& color) {
    return QUrl(QStringLiteral("image://%1/%2/%3")
                    .arg(QLatin1String(providerId), color.name(QColor::HexArgb).mid(1), name));
}

QImage TintedImageProvider::tint(const QImage& image, const QColor& color) {
    // Painting on the image needs a format with an alpha channel, and premultiplied ARGB32 is the
    // one QPainter draws into fastest.
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    // SourceIn keeps each pixel's alpha and takes its colour from the fill, so transparent parts
    // stay transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    return result;
}

QImage TintedImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const qsizetype slash = id.indexOf(u'/');
    // For the id "ff336699/icons/star" the colour is read from "#ff336699" and the name is
    // "icons/star".
    const QColor color = QColor::fromString(QStringView(id).left(slash).toString().prepend(u'#'));
    // A slash at the start or an invalid colour leaves the file name empty, and then a null read
    // returns an empty image.
    const QString file = slash > 0 && color.isValid() ? AppAssets::imageFile(id.mid(slash + 1)) : QString();
    QImage image = AssetImageProvider::readPng(file);
    if (image.isNull()) {
        return {};
    }
    if (requestedSize.isValid()) {
        // Scaling comes before tinting, so the colour fill covers the smoothed edges of the scaled
        // picture.
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    image = tint(image, color);
    if (size) {
        *size = image.size();
    }
    return image;
}

} // namespace zentrel_widgets
