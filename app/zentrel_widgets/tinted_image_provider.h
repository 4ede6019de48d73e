#pragma once

#include <QColor>
#include <QQuickImageProvider>
#include <QUrl>

namespace zentrel_widgets {

// The application's pictures painted in one colour ("tinted"), as the screens ask for them.
class TintedImageProvider : public QQuickImageProvider {
public:
    TintedImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    static QUrl sourceFor(const QString& name, const QColor& color);
    // `image` with every pixel's colour replaced by `color`, its transparency multiplied by the colour's.
    static QImage tint(const QImage& image, const QColor& color);

    static constexpr const char* providerId = "zentreltint";
};

} // namespace zentrel_widgets
