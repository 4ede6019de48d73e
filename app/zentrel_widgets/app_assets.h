#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace zentrel_widgets {

// Where the application's pictures are: <assets>/images beside the application library, the asset folder
// being the composition root's (AppServices::assetsPath(), set by the start-up).
class AppAssets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The picture "assets/images/<name>", through the asset image provider (installWidgetKit).
    Q_INVOKABLE static QUrl image(const QString& name);
    // The same picture with every visible pixel painted in `color`, keeping its transparency.
    Q_INVOKABLE static QUrl tinted(const QString& name, const QColor& color);
    // The file of the picture `name`; empty for a name that is not a plain file name.
    [[nodiscard]] static QString imageFile(const QString& name);
};

} // namespace zentrel_widgets
