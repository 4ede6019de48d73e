#pragma once

#include "zentrel_snakebar/snack_bar_styles.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zentrel_snakebar {

// The error and success toasts of every feature: bottom centre on small windows, bottom right otherwise,
// for 5 s, with a progress bar. Dropped when no screen is up yet.
class Snackbar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static void showError(const QString& message);
    Q_INVOKABLE static void showSuccess(const QString& message);
    static void showSnackBar(const QString& message, SnackBarStyles style);
};

} // namespace zentrel_snakebar
