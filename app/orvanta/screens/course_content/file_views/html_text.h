#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::course_content::file_views {

// What HtmlWidget renders: the gateway's HTML made safe and laid out right to left, and where its links go.
class HtmlText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // 15.75 px, as a point size for the application's screens: a pixel size has no fractions.
    Q_PROPERTY(double fontPointSize READ fontPointSize CONSTANT)

public:
    using QObject::QObject;

    static constexpr double fontPixelSize = 15.75;

    [[nodiscard]] static double fontPointSize();
    // The text as rich text for the renderer: sanitised, in one right-to-left block; empty for an empty
    // or absent text.
    Q_INVOKABLE static QString richText(const QString& html);
    // A tap on a link: its address goes to the default browser (http and https only).
    Q_INVOKABLE static void openLink(const QString& address);
};

} // namespace orvanta::screens::course_content::file_views
