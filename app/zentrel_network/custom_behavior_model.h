#pragma once

#include "zentrel_network/wire/json.h"

#include <QString>

#include <optional>
#include <vector>

namespace zentrel_network {

namespace custom_behavior_model {

// One key/value pair of a custom-behaviour answer.
struct Datum {
    std::optional<QString> key;   // "key"
    std::optional<QString> value; // "value"

    static Datum fromMap(const wire::Json& map);
    [[nodiscard]] wire::Json toMap() const;
    [[nodiscard]] QString toJson() const;
};

} // namespace custom_behavior_model

// The answer of a custom-behaviour status (498, 900 and above), in the answer envelope. The application only
// hands it to the custom-behaviour callback.
struct CustomBehaviorModel {
    // "data": absent or null gives no list; an array gives one Datum per element (each must be an object);
    // any other value gives an empty list.
    std::optional<std::vector<custom_behavior_model::Datum>> data;
    std::optional<qint64> httpStatusCode; // "httpStatusCode"
    std::optional<qint64> zntStatusCode;  // "zntStatusCode"
    std::optional<QString> requestId;     // "requestId"
    std::optional<QString> message;       // "message"

    static CustomBehaviorModel fromMap(const wire::Json& map);
    static CustomBehaviorModel fromJson(const QString& text);
    [[nodiscard]] wire::Json toMap() const;
    [[nodiscard]] QString toJson() const;
};

} // namespace zentrel_network
