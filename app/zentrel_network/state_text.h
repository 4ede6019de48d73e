#pragma once

#include <QString>

#include <optional>

namespace zentrel_network {

// Field values as the state records' text forms write them; an absent value is written "null". Enumerations
// go through enumText.

[[nodiscard]] inline QString nullText() {
    return QStringLiteral("null");
}

// A text as it is, unquoted.
[[nodiscard]] inline QString optionalText(const std::optional<QString>& value) {
    return value.value_or(nullText());
}

[[nodiscard]] inline QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

[[nodiscard]] inline QString boolText(const std::optional<bool>& value) {
    return value ? boolText(*value) : nullText();
}

template <class T> [[nodiscard]] QString numberText(const std::optional<T>& value) {
    return value ? QString::number(*value) : nullText();
}

} // namespace zentrel_network
