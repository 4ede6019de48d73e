/*
 * Builds the single colour set from the kit's colour constants, registers it in a type-keyed
 * registry and reads it back. The lookup without arguments goes through the application's
 * registry, so initialize must have run on that registry before any reader calls it.
 */
#include "zentrel_widgets/app_colors.h"

#include "app_services/app_services.h"

#include "zentrel_widgets/kit_colors.h"

#include "zentrel_network/type_registry.h"

namespace zentrel_widgets {

std::shared_ptr<const AppColors> AppColors::initialize(zentrel_network::TypeRegistry& registry) {
    auto colors = std::make_shared<AppColors>();
    // Several entries share one kit constant: primaryDark, accent, button and link all take kit
    // primary, and textSecondary takes kit text.
    colors->primary = QColor::fromRgba(kit_colors::primary);
    colors->primaryDark = QColor::fromRgba(kit_colors::primary);
    colors->text = QColor::fromRgba(kit_colors::text);
    colors->accent = QColor::fromRgba(kit_colors::primary);
    colors->button = QColor::fromRgba(kit_colors::primary);
    colors->textSecondary = QColor::fromRgba(kit_colors::text);
    colors->fieldPrimary = QColor::fromRgba(kit_colors::fieldPrimary);
    colors->hint = QColor::fromRgba(kit_colors::fieldHint);
    colors->border = QColor::fromRgba(kit_colors::inputBorder);
    colors->error = QColor::fromRgba(kit_colors::errorText);
    colors->link = QColor::fromRgba(kit_colors::primary);
    colors->pageBackground = QColor::fromRgba(kit_colors::pageBackground);
    colors->packageCardBackground = QColor::fromRgba(kit_colors::packageCardBackground);
    // Registered before it is returned, so the caller and every later lookup get the same shared
    // instance.
    registry.registerValue<AppColors>(colors);
    return colors;
}

std::shared_ptr<const AppColors> AppColors::lookup(zentrel_network::TypeRegistry& registry) {
    return registry.get<AppColors>();
}

std::shared_ptr<const AppColors> AppColors::lookup() {
    return lookup(app_services::AppServices::instance().typeRegistry());
}

QList<QColor> AppColors::all() const {
    // The order follows the member declarations. Reordering it changes the index each colour has
    // in all().
    return {primary, primaryDark, text,  accent, button,         textSecondary,        fieldPrimary,
            hint,    border,      error, link,   pageBackground, packageCardBackground};
}

} // namespace zentrel_widgets
