#include "zentrel_widgets/colors_config.h"

#include "zentrel_widgets/app_colors.h"

#include "zentrel_network/type_registry.h"

void ColorsConfig::generate(zentrel::TypeRegistry& registry) {
    AppColors::initialize(registry);
}

void ColorsConfig::generate() {
    generate(zentrel::TypeRegistry::app());
}
