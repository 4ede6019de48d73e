#include "dialog_outcome.h"

DialogOutcome::DialogOutcome(QObject* dialog) {
    QObject::connect(dialog, SIGNAL(accepted()), this, SLOT(onAccepted()));
    QObject::connect(dialog, SIGNAL(rejected()), this, SLOT(onRejected()));
    // A dialog that goes with its engine never answers; the one waiting hears "cancelled".
    QObject::connect(dialog, &QObject::destroyed, this, [this] { finish(false); });
}

void DialogOutcome::finish(bool accepted) {
    if (!m_done) {
        m_done = true;
        emit finished(accepted);
    }
}
