#include "scaffold_key.h"

#include <QQmlEngine>

namespace orvanta {

void ScaffoldKey::attachDrawer(QObject* drawer) {
    if (!drawer) {
        return;
    }
    QPointer<QObject> guard(drawer);
    attach(
        drawer, [guard] { return guard && guard->property("visible").toBool(); },
        [guard] {
            if (guard) {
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
    if (m_owner) {
        disconnect(m_owner, nullptr, this, nullptr);
    }
    m_owner = owner;
    m_isOpen = std::move(isOpen);
    m_close = std::move(close);
    m_open = std::move(open);
    if (owner) {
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

namespace {

ScaffoldKey* makeKey() {
    auto* key = new ScaffoldKey;
    QQmlEngine::setObjectOwnership(key, QQmlEngine::CppOwnership);
    return key;
}

} // namespace

ScaffoldKey& mainScaffoldKey() {
    static ScaffoldKey* key = makeKey();
    return *key;
}

ScaffoldKey& courseContentScaffoldKey() {
    static ScaffoldKey* key = makeKey();
    return *key;
}

} // namespace orvanta
