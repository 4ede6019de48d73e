#pragma once

#include "zentrel_network/wire/json.h"

#include <QString>

namespace orvanta::models {

// Gives a record whose `toMap()` writes its JSON object the JSON text of that object.
template <class Self> struct JsonText {
    [[nodiscard]] QString toJson() const {
        return QString::fromUtf8(zentrel_network::wire::encode(static_cast<const Self&>(*this).toMap()));
    }
};

} // namespace orvanta::models
