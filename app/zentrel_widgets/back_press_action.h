#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include <QQuickItem>

namespace zentrel_widgets {

// What the kit's back button runs. The back routine of the application puts itself here at start-up;
// until then a press does nothing.
class BackPressAction : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(BackPress)
    QML_SINGLETON
public:
    using Handler = std::function<void(QQuickItem* context)>;

    using QObject::QObject;

    static void setHandler(Handler handler);

    // Runs the handler with the pressed button as its context.
    Q_INVOKABLE static void onBackPressAction(QQuickItem* context);
};

} // namespace zentrel_widgets
