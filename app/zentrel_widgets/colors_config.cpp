/*
 * Start-up entry point that creates and registers the colour set. The form without arguments uses
 * the application's type registry.
 */
#include "zentrel_widgets/colors_config.h"

#include "app_services/app_services.h"

#include "zentrel_widgets/app_colors.h"

#include "zentrel_network/type_registry.h"

namespace zentrel_widgets {

void ColorsConfig::generate(zentrel_network::TypeRegistry& registry) {
    AppColors::initialize(registry);
}

void ColorsConfig::generate() {
    generate(app_services::AppServices::instance().typeRegistry());
}

} // namespace zentrel_widgets
