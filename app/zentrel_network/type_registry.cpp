#include "zentrel_network/type_registry.h"

#include "app_services/app_services.h"

// Creates the registry on first call; every later call returns the same one.
zentrel_network::TypeRegistry& app_services::AppServices::typeRegistry() {
    if (!m_typeRegistry) {
        m_typeRegistry = std::make_shared<zentrel_network::TypeRegistry>();
    }
    return *m_typeRegistry;
}
