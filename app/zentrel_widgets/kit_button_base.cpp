/*
 * Works out whether anything listens to pressed by watching connections to that signal, and
 * combines that with actionAvailable into hasAction. connectNotify and disconnectNotify both lead
 * to updateHasAction, which reads the live connection state and emits hasActionChanged only when
 * the combined value flips.
 */
#include "zentrel_widgets/kit_button_base.h"

#include <QMetaMethod>
#include <QTimer>

namespace zentrel_widgets {

namespace {

// Looked up once and cached, because connectNotify runs for every connection to any signal of the
// item.
QMetaMethod pressedSignal() {
    static const QMetaMethod signal = QMetaMethod::fromSignal(&KitButtonBase::pressed);
    return signal;
}

} // namespace

KitButtonBase::KitButtonBase(QQuickItem* parent)
    : QQuickItem(parent) {}

void KitButtonBase::setActionAvailable(bool available) {
    if (m_actionAvailable == available) {
        return;
    }
    m_actionAvailable = available;
    emit hasActionChanged();
}

bool KitButtonBase::hasAction() const {
    return m_actionAvailable && m_hasAction;
}

void KitButtonBase::connectNotify(const QMetaMethod& signal) {
    if (signal == pressedSignal()) {
        updateHasAction();
    }
}

void KitButtonBase::disconnectNotify(const QMetaMethod& signal) {
    if (signal == pressedSignal()) {
        // The connection that goes is still counted while this runs.
        QTimer::singleShot(0, this, &KitButtonBase::updateHasAction);
    }
}

void KitButtonBase::updateHasAction() {
    // Asks the object itself rather than keeping a count, so duplicate connections and
    // disconnections cannot drift out of step.
    const bool listened = isSignalConnected(pressedSignal());
    if (m_hasAction == listened) {
        return;
    }
    // Compares the combined value before and after, so a listener change while actionAvailable is
    // false emits nothing.
    const bool before = hasAction();
    m_hasAction = listened;
    if (hasAction() != before) {
        emit hasActionChanged();
    }
}

} // namespace zentrel_widgets
