#pragma once

#include <QHash>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class QQmlComponent;
class QQuickItem;

namespace orvanta::routes {

// Makes the items a host item shows from their QML components (an outlet's pages, a content area's
// views): each component is loaded once; each item is owned by C++ and by the host, gets those of the
// given properties it declares, a name when its QML sets none, and the host's size.
class ChildItems {
public:
    explicit ChildItems(QQuickItem* host);
    ChildItems(const ChildItems&) = delete;
    ChildItems& operator=(const ChildItems&) = delete;

    // Null, with a warning naming `what`, when the component cannot be made into an item.
    QQuickItem* create(const QUrl& source, const QVariantMap& properties, const QString& name,
                       const QString& what);

private:
    QQmlComponent* component(const QUrl& source);

    QQuickItem* m_host;
    QHash<QUrl, QQmlComponent*> m_components;
};

} // namespace orvanta::routes
