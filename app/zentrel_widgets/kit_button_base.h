#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zentrel_widgets {

// What both kit buttons are underneath: an item whose `pressed` signal is its action. A button has an
// action while something listens to `pressed` (a QML handler, a Connections, a C++ connection) and
// `actionAvailable` is true; without one it is grey and inert.
class KitButtonBase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool actionAvailable READ actionAvailable WRITE setActionAvailable NOTIFY hasActionChanged)
    Q_PROPERTY(bool hasAction READ hasAction NOTIFY hasActionChanged)
public:
    explicit KitButtonBase(QQuickItem* parent = nullptr);

    [[nodiscard]] bool actionAvailable() const { return m_actionAvailable; }
    void setActionAvailable(bool available);
    [[nodiscard]] bool hasAction() const;

signals:
    // The learner pressed the button while it was active.
    void pressed();
    void hasActionChanged();

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    void updateHasAction();

    bool m_actionAvailable = true;
    bool m_hasAction = false;
};

} // namespace zentrel_widgets
