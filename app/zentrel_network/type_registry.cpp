#include "zentrel_network/type_registry.h"

namespace zentrel {

TypeRegistry& TypeRegistry::app() {
    static TypeRegistry registry;
    return registry;
}

} // namespace zentrel
