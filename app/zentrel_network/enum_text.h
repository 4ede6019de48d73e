#pragma once

#include <QMetaEnum>
#include <QString>

#include <optional>

namespace zentrel_network {

// An enumeration's value as the state records' text forms write it: the enumeration's name, "." and the
// value's name ("Status.loading", "LoginView.codeVerfication").
template <class E> [[nodiscard]] QString enumText(E value) {
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    return QLatin1String(meta.enumName()) + QLatin1Char('.') + QLatin1String(meta.valueToKey(int(value)));
}

// The same for a value that may be absent, which is written "null".
template <class E> [[nodiscard]] QString enumText(const std::optional<E>& value) {
    return value ? enumText(*value) : QStringLiteral("null");
}

} // namespace zentrel_network
