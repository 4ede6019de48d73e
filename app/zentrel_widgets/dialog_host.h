#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <QQuickItem>

namespace zentrel_widgets {

// Opens dialogs (Popup components) over the application and keeps track of them, for "close all dialogs"
// and "is a dialog open". Dialogs are modal and sit low in the window's overlay (z 10), so toasts can
// show above them.
class DialogHost : public QObject {
    Q_OBJECT
public:
    static constexpr qreal kDialogZ = 10;

    // The item dialogs are opened for: they take its theme and its layout direction.
    void setParentItem(QQuickItem* item);
    [[nodiscard]] QQuickItem* parentItem() const { return m_parent; }

    // Creates the Popup of `component` with `properties` and opens it. A tap outside closes it only when
    // `dismissible`. Nothing when the component cannot be created.
    QObject* open(const QUrl& component, const QVariantMap& properties = {}, bool dismissible = false);
    // Opens a dialog and waits until it has closed; gives its `result` property (nothing when it has none).
    QCoro::Task<QVariant> exec(QUrl component, QVariantMap properties = {}, bool dismissible = false);
    // Waits until `dialog`, opened by this host, has closed; gives its `result` property (nothing when it
    // has none, or when the dialog or the host is gone first).
    QCoro::Task<QVariant> whenClosed(QPointer<QObject> dialog);
    // Starts closing every open dialog.
    void closeAll();
    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] int openCount() const;

signals:
    void openChanged();
    // `dialog` has closed and is about to be deleted.
    void dialogClosed(QObject* dialog, const QVariant& result);

private:
    void track(QObject* dialog);
    void settle(QObject* dialog);

    QPointer<QQuickItem> m_parent;
    // Dialogs shown and not asked to close.
    QList<QPointer<QObject>> m_open;
};

} // namespace zentrel_widgets
