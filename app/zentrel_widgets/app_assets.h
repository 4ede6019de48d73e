#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Where the application's pictures are: <assets>/images beside the application library.
class AppAssets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Set once by the start-up (and by tests) before any picture is shown.
    static void setAssetsPath(const QString& path);
    [[nodiscard]] static QString assetsPath();

    // The picture "assets/images/<name>", through the asset image provider (installWidgetKit).
    Q_INVOKABLE static QUrl image(const QString& name);
    // The same picture with every visible pixel painted in `color`, keeping its transparency.
    Q_INVOKABLE static QUrl tinted(const QString& name, const QColor& color);
    // The file of the picture `name`; empty for a name that is not a plain file name.
    [[nodiscard]] static QString imageFile(const QString& name);
};
