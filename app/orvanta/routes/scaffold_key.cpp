/*
 * A ScaffoldKey lets other code query, open and close a drawer through three callbacks set by one
 * owner at a time. attachDrawer checks that a QML object has open(), close() and visible, then
 * wraps it in callbacks that guard it with a QPointer. The owner's destruction or detach clears
 * the callbacks, after which the drawer reads as closed and open and close do nothing. AppServices
 * creates the two shared keys on first request and owns them.
 */
#include "orvanta/routes/scaffold_key.h"

#include "app_services/app_services.h"
#include "orvanta/routes/logging.h"

#include <QQmlEngine>

namespace orvanta::routes {

namespace {

// The first name a drawer lacks of those the key reads and calls; nullptr when it has them all. Checked
// when it attaches, so a renamed one fails there, not at the first press of the back key.
const char* missingDrawerName(const QObject& drawer) {
    const QMetaObject* meta = drawer.metaObject();
    // indexOfMethod needs the normalized signature, hence "open()" with its parentheses.
    for (const char* method : {"open()", "close()"}) {
        if (meta->indexOfMethod(method) < 0) {
            return method;
        }
    }
    return meta->indexOfProperty("visible") < 0 ? "visible" : nullptr;
}

} // namespace

void ScaffoldKey::attachDrawer(QObject* drawer) {
    if (!drawer) {
        return;
    }
    if (const char* missing = missingDrawerName(*drawer)) {
        qCCritical(lcRoutes, "scaffold key: the drawer %s has no %s", drawer->metaObject()->className(),
                   missing);
        return;
    }
    // Each callback tests the QPointer, so a deleted drawer reads as closed and ignores calls.
    QPointer<QObject> guard(drawer);
    attach(
        drawer, [guard] { return guard && guard->property("visible").toBool(); },
        [guard] {
            if (guard) {
                // Called by name through the meta-object, since only the drawer's meta-object is
                // known.
                QMetaObject::invokeMethod(guard, "close");
            }
        },
        [guard] {
            if (guard) {
                QMetaObject::invokeMethod(guard, "open");
            }
        });
}

void ScaffoldKey::attach(QObject* owner, std::function<bool()> isOpen, std::function<void()> close,
                         std::function<void()> open) {
    // A new owner replaces the old one; disconnecting keeps the old owner's destruction from
    // clearing the new callbacks.
    if (m_owner) {
        disconnect(m_owner, nullptr, this, nullptr);
    }
    m_owner = owner;
    m_isOpen = std::move(isOpen);
    m_close = std::move(close);
    m_open = std::move(open);
    if (owner) {
        // When the owner is destroyed, only the callbacks are cleared, which is enough to make
        // every query false and every call do nothing.
        connect(owner, &QObject::destroyed, this, [this] {
            m_isOpen = nullptr;
            m_close = nullptr;
            m_open = nullptr;
            emit attachedChanged();
        });
    }
    emit attachedChanged();
}

void ScaffoldKey::detach(QObject* owner) {
    // Only the current owner detaches, so an older owner cannot remove a newer one's callbacks.
    if (!owner || m_owner != owner) {
        return;
    }
    disconnect(owner, nullptr, this, nullptr);
    m_owner = nullptr;
    m_isOpen = nullptr;
    m_close = nullptr;
    m_open = nullptr;
    emit attachedChanged();
}

bool ScaffoldKey::isDrawerOpen() const {
    // False when nothing is attached.
    return m_owner && m_isOpen && m_isOpen();
}

void ScaffoldKey::closeDrawer() {
    if (m_owner && m_close) {
        m_close();
    }
}

void ScaffoldKey::openDrawer() {
    if (m_owner && m_open) {
        m_open();
    }
}

ScaffoldKey& mainScaffoldKey() {
    return app_services::AppServices::instance().mainScaffoldKey();
}

ScaffoldKey& courseContentScaffoldKey() {
    return app_services::AppServices::instance().courseContentScaffoldKey();
}

} // namespace orvanta::routes

namespace {

// Views reach the keys through QML; they are never the engine's to delete.
std::shared_ptr<orvanta::routes::ScaffoldKey> makeKey() {
    // The shared_ptr owns the key; C++ ownership keeps the QML engine from deleting it.
    auto key = std::make_shared<orvanta::routes::ScaffoldKey>();
    QQmlEngine::setObjectOwnership(key.get(), QQmlEngine::CppOwnership);
    return key;
}

} // namespace

orvanta::routes::ScaffoldKey& app_services::AppServices::mainScaffoldKey() {
    // Created on the first request, then the same instance every time.
    if (!m_mainScaffoldKey) {
        m_mainScaffoldKey = makeKey();
    }
    return *m_mainScaffoldKey;
}

orvanta::routes::ScaffoldKey& app_services::AppServices::courseContentScaffoldKey() {
    if (!m_courseContentScaffoldKey) {
        m_courseContentScaffoldKey = makeKey();
    }
    return *m_courseContentScaffoldKey;
}
