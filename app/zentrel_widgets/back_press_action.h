#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

namespace zentrel_widgets {

// What the kit's back button runs: the composition root's handler (AppServices::backPressHandler()),
// which the back routine of the application puts in place at start-up; until then a press does nothing.
class BackPressAction : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(BackPress)
    QML_SINGLETON
public:
    using QObject::QObject;

    // Runs the handler with the pressed button as its context.
    Q_INVOKABLE static void onBackPressAction(QQuickItem* context);
};

} // namespace zentrel_widgets
