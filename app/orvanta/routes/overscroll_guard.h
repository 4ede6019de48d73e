#pragma once

#include <QObject>

class QQuickItem;

namespace orvanta::routes {

// Keeps every scroll area in an item's tree stopping hard at its ends (no overshoot), also those that
// appear later: a list that loads after its page, the delegates of a list, what a loader brings, the
// content of a popup declared in the tree. Lives as a child of the item it watches and ends with it.
class OverscrollGuard : public QObject {
    Q_OBJECT
public:
    // Watches `root` and everything below it from now on; once per item.
    static void attach(QQuickItem* root);

private:
    explicit OverscrollGuard(QQuickItem* root);

    void watch(QQuickItem* item);
    void watchPopup(QObject* popup);
    void childrenChanged();

private slots:
    // Connected by name: the popup type has no public header.
    void popupContentChanged();
};

} // namespace orvanta::routes
