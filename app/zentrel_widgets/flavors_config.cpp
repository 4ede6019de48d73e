/*
 * Stores a flavour's key-to-value map and looks values up by key. It also builds the lumora
 * flavour from compiled-in constants and hands it to AppServices, which keeps a single shared
 * const copy. setFlavour may succeed only once.
 */
#include "zentrel_widgets/flavors_config.h"

#include "app_services/app_services.h"

#include <lumora/flavour_values.h>

#include <memory>
#include <stdexcept>

namespace zentrel_widgets {

FlavorsConfig::FlavorsConfig(Environment flavor, Values values)
    : m_flavor(flavor)
    , m_values(std::move(values)) {}

// A missing key gives nullopt rather than an empty string, so an empty stored value stays
// distinguishable from an absent one.
std::optional<QString> FlavorsConfig::getString(Keys key) const {
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        return std::nullopt;
    }
    return found->second;
}

// The address and client identifier come from macros in the flavour values header, so they are
// fixed at build time.
FlavorsConfig lumoraFlavorsConfig() {
    return FlavorsConfig(Environment::lumora, {
                                                  {Keys::appName, QStringLiteral("Lumora")},
                                                  {Keys::appNamePersian, QStringLiteral("لومورا")},
                                                  {Keys::baseUrl, QStringLiteral(LUMORA_FLAVOUR_BASE_URL)},
                                                  {Keys::xClientId, QStringLiteral(LUMORA_FLAVOUR_CLIENT_ID)},
                                                  {Keys::initialRoute, QStringLiteral("/")},
                                                  {Keys::splashText, QStringLiteral("لومورا")},
                                              });
}

} // namespace zentrel_widgets

void app_services::AppServices::setFlavour(zentrel_widgets::FlavorsConfig flavour) {
    // The flavour may be set only once; a second call throws std::logic_error and leaves the first
    // config in place.
    if (m_flavour) {
        throw std::logic_error("the flavour is already set");
    }
    m_flavour = std::make_shared<const zentrel_widgets::FlavorsConfig>(std::move(flavour));
}
