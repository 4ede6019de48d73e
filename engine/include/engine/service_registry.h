#pragma once

#include "engine/export.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace engine {

// Platform services by interface. Plug-ins add their implementation; the application asks for the
// interface only, so tests can put fakes in the same registry.
class ENGINE_EXPORT ServiceRegistry {
public:
    // Adds `service` under the interface `Interface`. A second service for the same interface replaces the
    // first, so a test can register its fake over a real one.
    template <class Interface> void add(Interface* service) { addService(Interface::serviceId, service); }

    // The registered service, or nullptr when no plug-in offers it.
    template <class Interface> [[nodiscard]] Interface* get() const {
        return qobject_cast<Interface*>(service(Interface::serviceId));
    }

    void addService(const QString& id, QObject* service);
    [[nodiscard]] QObject* service(const QString& id) const;
    // Interfaces in the order they were first registered.
    [[nodiscard]] QStringList registrationOrder() const { return m_order; }

private:
    QHash<QString, QPointer<QObject>> m_services;
    QStringList m_order;
};

} // namespace engine
