/*
 * Creates QML items from URLs as children of one host item, caching one QQmlComponent per URL.
 * create starts the component in the host's context and passes on only the properties the item
 * declares. It then parents and sizes the item to the host, and only after that completes
 * creation.
 */
#include "orvanta/routes/child_items.h"

#include "orvanta/routes/logging.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace orvanta::routes {

ChildItems::ChildItems(QQuickItem* host)
    : m_host(host) {}

QQmlComponent* ChildItems::component(const QUrl& source) {
    if (QQmlComponent* known = m_components.value(source)) {
        return known;
    }
    QQmlEngine* engine = qmlEngine(m_host);
    if (!engine) {
        return nullptr;
    }
    // The component is parented to the host, so it lives as long as the host does. When the engine
    // is missing, the method returns before caching, so a later call tries again.
    auto* created = new QQmlComponent(engine, source, QQmlComponent::PreferSynchronous, m_host);
    m_components.insert(source, created);
    return created;
}

QQuickItem* ChildItems::create(const QUrl& source, const QVariantMap& properties, const QString& name,
                               const QString& what) {
    QQmlComponent* made = component(source);
    if (!made || !made->isReady()) {
        qCWarning(lcRoutes).noquote() << "cannot create" << what << (made ? made->errorString() : QString());
        return nullptr;
    }
    QObject* object = made->beginCreate(qmlContext(m_host));
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        delete object;
        qCWarning(lcRoutes).noquote() << what << "is not an item";
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(m_host);
    // Initial properties win over the item's own defaults of them.
    QVariantMap declared;
    // Example: with {title, foo} and an item that declares only title, only title is passed on and
    // foo is dropped.
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        if (item->metaObject()->indexOfProperty(it.key().toLatin1().constData()) >= 0) {
            declared.insert(it.key(), it.value());
        }
    }
    made->setInitialProperties(item, declared);
    if (item->objectName().isEmpty()) {
        item->setObjectName(name);
    }
    item->setParentItem(m_host);
    // The host's size is copied once here, so later resizes of the host are not followed.
    item->setSize(m_host->size());
    made->completeCreate();
    return item;
}

} // namespace orvanta::routes
