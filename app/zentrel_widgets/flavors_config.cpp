#include "zentrel_widgets/flavors_config.h"

#include <lumora/flavour_values.h>

#include <memory>

namespace zentrel_widgets {

namespace {

std::unique_ptr<const FlavorsConfig>& processInstance() {
    static std::unique_ptr<const FlavorsConfig> instance;
    return instance;
}

} // namespace

FlavorsConfig::FlavorsConfig(Environment flavor, Values values)
    : m_flavor(flavor)
    , m_values(std::move(values)) {}

std::optional<QString> FlavorsConfig::getString(Keys key) const {
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        return std::nullopt;
    }
    return found->second;
}

void FlavorsConfig::setInstance(FlavorsConfig config) {
    auto& instance = processInstance();
    if (instance) {
        throw std::logic_error("FlavorsConfig is already set");
    }
    instance = std::make_unique<const FlavorsConfig>(std::move(config));
}

const FlavorsConfig& FlavorsConfig::instance() {
    const auto& instance = processInstance();
    if (!instance) {
        throw std::logic_error("FlavorsConfig is read before the entry set it");
    }
    return *instance;
}

bool FlavorsConfig::hasInstance() {
    return processInstance() != nullptr;
}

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
