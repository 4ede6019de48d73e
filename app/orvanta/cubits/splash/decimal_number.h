#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

namespace orvanta::cubits::splash {

// A number written in integer or decimal notation ("122", "+7", "-3", "122.5", ".5", "5."), surrounding
// white space allowed. It is held exactly, so two build numbers compare without rounding however long they
// are. Exponents, hexadecimal, "NaN", "Infinity" and empty text are not numbers here, so only finite values
// ever exist.
class DecimalNumber {
public:
    static std::optional<DecimalNumber> parse(QStringView text);

    friend std::strong_ordering operator<=>(const DecimalNumber& a, const DecimalNumber& b);
    friend bool operator==(const DecimalNumber& a, const DecimalNumber& b) = default;

private:
    DecimalNumber() = default;

    bool m_negative = false; // never set for zero, so -0 equals 0
    QString m_integer;       // digits without leading zeros ("" for 0)
    QString m_fraction;      // digits without trailing zeros
};

} // namespace orvanta::cubits::splash
