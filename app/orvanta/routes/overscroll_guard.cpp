#include "orvanta/routes/overscroll_guard.h"

#include "zentrel_widgets/app_theme.h"

#include <QQuickItem>

namespace orvanta::routes {

void OverscrollGuard::attach(QQuickItem* root) {
    if (root && !root->findChild<OverscrollGuard*>(QString(), Qt::FindDirectChildrenOnly)) {
        new OverscrollGuard(root);
    }
}

OverscrollGuard::OverscrollGuard(QQuickItem* root)
    : QObject(root) {
    watch(root);
}

void OverscrollGuard::watch(QQuickItem* item) {
    // The one connection per item also marks it as watched, so a subtree is walked only when it is new.
    if (!connect(item, &QQuickItem::childrenChanged, this, &OverscrollGuard::childrenChanged,
                 Qt::UniqueConnection)) {
        return;
    }
    if (item->inherits("QQuickFlickable")) {
        item->setProperty("boundsBehavior", zentrel_widgets::AppTheme::boundsBehavior());
    }
    // Popups are no child items: their content lives in the window's overlay.
    for (QObject* child : item->children()) {
        if (child->inherits("QQuickPopup")) {
            watchPopup(child);
        }
    }
    for (QQuickItem* child : item->childItems()) {
        watch(child);
    }
}

void OverscrollGuard::watchPopup(QObject* popup) {
    connect(popup, SIGNAL(contentItemChanged()), this, SLOT(popupContentChanged()), Qt::UniqueConnection);
    if (auto* content = popup->property("contentItem").value<QQuickItem*>()) {
        watch(content);
    }
}

void OverscrollGuard::childrenChanged() {
    if (auto* item = qobject_cast<QQuickItem*>(sender())) {
        for (QQuickItem* child : item->childItems()) {
            watch(child);
        }
    }
}

void OverscrollGuard::popupContentChanged() {
    if (QObject* popup = sender()) {
        watchPopup(popup);
    }
}

} // namespace orvanta::routes
