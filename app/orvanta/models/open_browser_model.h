#pragma once

#include "orvanta/models/json_text.h"

#include "zentrel_network/wire/json.h"

#include <QString>

#include <optional>

namespace orvanta::models {

// The answer of GetInteractiveTokenUrl: a bare object holding the address to open in the browser.
struct OpenBrowserModel : JsonText<OpenBrowserModel> {
    std::optional<QString> url;

    static OpenBrowserModel fromMap(const zentrel_network::wire::Json& map);
    static OpenBrowserModel fromJson(const QString& text);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

} // namespace orvanta::models
