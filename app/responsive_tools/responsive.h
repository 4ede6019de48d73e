#pragma once

#include "responsive_tools/screen_context.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQuickWindow;

namespace responsive_tools {

// The attached object through which QML reads the screen classes of the window an item is shown in:
// `ResponsiveExtension.context.getValueForScreenType(52, 48, 44)`,
// `ResponsiveExtension.context.isScreenSizeSmall`, ...
// It follows the item into its window and the window's width.
class ResponsiveAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(responsive_tools::ScreenContext context READ context NOTIFY contextChanged)
    Q_PROPERTY(double width READ width NOTIFY contextChanged)
    Q_PROPERTY(responsive_tools::ScreenType::Value screenType READ screenType NOTIFY contextChanged)
public:
    explicit ResponsiveAttached(QObject* attachee);

    [[nodiscard]] ScreenContext context() const { return m_context; }
    [[nodiscard]] double width() const { return m_context.width; }
    [[nodiscard]] ScreenType::Value screenType() const { return m_context.screenType(); }

signals:
    void contextChanged();

private:
    void followWindow(QQuickWindow* window);
    void update();

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_widthConnection;
    ScreenContext m_context;
};

// Attaches ResponsiveAttached to any item or window; QML knows it as ResponsiveExtension.
class Responsive : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ResponsiveExtension)
    QML_UNCREATABLE("ResponsiveExtension is an attached property")
    QML_ATTACHED(responsive_tools::ResponsiveAttached)
public:
    static ResponsiveAttached* qmlAttachedProperties(QObject* object) {
        return new ResponsiveAttached(object);
    }
};

} // namespace responsive_tools
