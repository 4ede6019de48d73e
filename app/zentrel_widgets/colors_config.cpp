#include "colors_config.h"

#include "app_colors.h"

#include "zentrel_network/type_registry.h"

void ColorsConfig::generate(zentrel::TypeRegistry& registry) {
    AppColors::initialize(registry);
}

void ColorsConfig::generate() {
    generate(zentrel::TypeRegistry::app());
}
