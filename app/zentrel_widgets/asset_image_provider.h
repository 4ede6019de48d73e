#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>
#include <QUrl>

namespace zentrel_widgets {

// The application's own pictures (assets/images, all PNG), read by Qt's PNG handler directly. Given a file
// address, Qt Quick would load every image-format plug-in to ask each whether it knows the file first,
// which the splash, the first screen, would wait for.
class AssetImageProvider : public QQuickImageProvider {
public:
    AssetImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    static QUrl sourceFor(const QString& name);
    // The PNG file `path`, scaled to fit `requestedSize` (a zero side follows the other) keeping its aspect
    // ratio; null when it cannot be read.
    static QImage readPng(const QString& path, const QSize& requestedSize = {});

    static constexpr const char* providerId = "zentrelasset";
};

} // namespace zentrel_widgets
