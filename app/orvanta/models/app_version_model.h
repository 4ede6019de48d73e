#pragma once

#include "zentrel_network/wire/json.h"

#include <QString>

#include <optional>

namespace orvanta::models {

// The answer of the version request: a bare object (no answer envelope).
struct AppVersionModel {
    std::optional<QString> tenantId;
    std::optional<QString> applicationName;
    std::optional<QString> versionNumber; // the current build number, as decimal text
    std::optional<QString> versionName;
    std::optional<QString> title;
    std::optional<QString> downloadLink;
    std::optional<QString> description;
    std::optional<bool> isForceUpdate;

    static AppVersionModel fromMap(const zentrel_network::wire::Json& map);
    static AppVersionModel fromJson(const QString& text);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
    [[nodiscard]] QString toJson() const;
};

} // namespace orvanta::models
