#include "zentrel_network/type_registry.h"

namespace zentrel_network {

TypeRegistry& TypeRegistry::app() {
    static TypeRegistry registry;
    return registry;
}

} // namespace zentrel_network
