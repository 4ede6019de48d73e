/*
 * Maps service ids to objects in first-registration order; adding an id again replaces its object
 * but keeps its place.
 */
#include "engine/service_registry.h"

namespace engine {

void ServiceRegistry::addService(const QString& id, QObject* service) {
    if (!m_services.contains(id)) {
        m_order.append(id);
    }
    m_services.insert(id, service);
}

QObject* ServiceRegistry::service(const QString& id) const {
    return m_services.value(id);
}

} // namespace engine
