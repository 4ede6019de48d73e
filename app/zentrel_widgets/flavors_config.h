#pragma once

#include "zentrel_widgets/environment.h"
#include "zentrel_widgets/keys.h"

#include <QString>

#include <map>
#include <optional>
#include <stdexcept>

namespace zentrel_widgets {

// The flavour this build carries and its values. The process has one, in the composition root
// (AppServices::flavour()): the entry sets it before anything reads it, and it never changes afterwards.
class FlavorsConfig {
public:
    using Values = std::map<Keys, QString>;

    FlavorsConfig(Environment flavor, Values values);

    [[nodiscard]] Environment flavor() const { return m_flavor; }
    [[nodiscard]] const Values& values() const { return m_values; }

    // The value stored for `key`; nothing when the flavour has none.
    [[nodiscard]] std::optional<QString> getString(Keys key) const;

private:
    Environment m_flavor;
    Values m_values;
};

// The values of the flavour `lumora`, with the gateway's address and the client identifier compiled in.
FlavorsConfig lumoraFlavorsConfig();

} // namespace zentrel_widgets
