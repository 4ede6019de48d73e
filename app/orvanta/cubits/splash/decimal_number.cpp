/*
 * Parses decimal text into a sign and two digit strings kept in a normal form: no leading zeros in
 * the integer part, no trailing zeros in the fraction, and no sign on zero. That form makes the
 * defaulted equality exact numeric equality and lets ordering compare digit strings instead of
 * converted values.
 */
#include "orvanta/cubits/splash/decimal_number.h"

namespace orvanta::cubits::splash {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool allDigits(QStringView text) {
    for (QChar c : text) {
        if (!isAsciiDigit(c)) {
            return false;
        }
    }
    return true;
}

std::strong_ordering compareMagnitude(const QString& aInteger, const QString& aFraction,
                                      const QString& bInteger, const QString& bFraction) {
    // With leading zeros gone, a longer integer part is the larger number: "12" beats "9" on
    // length alone.
    if (aInteger.size() != bInteger.size()) {
        return aInteger.size() <=> bInteger.size();
    }
    if (const int c = aInteger.compare(bInteger); c != 0) {
        return c <=> 0;
    }
    // Without trailing zeros, plain text order is numeric order for fractions.
    return aFraction.compare(bFraction) <=> 0;
}

} // namespace

std::optional<DecimalNumber> DecimalNumber::parse(QStringView text) {
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-'))) {
        negative = text.front() == QLatin1Char('-');
        text = text.mid(1);
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QStringView integer = point < 0 ? text : text.left(point);
    const QStringView fraction = point < 0 ? QStringView() : text.mid(point + 1);
    // A sign with no digits, a lone ".", or any non-digit fails; ".5" and "5." pass because one
    // side has digits.
    if ((integer.isEmpty() && fraction.isEmpty()) || !allDigits(integer) || !allDigits(fraction)) {
        return std::nullopt;
    }

    DecimalNumber number;
    qsizetype first = 0;
    while (first < integer.size() && integer[first] == QLatin1Char('0')) {
        ++first;
    }
    number.m_integer = integer.mid(first).toString();
    qsizetype end = fraction.size();
    while (end > 0 && fraction[end - 1] == QLatin1Char('0')) {
        --end;
    }
    number.m_fraction = fraction.left(end).toString();
    // Example: "-0.00" leaves both parts empty, so the sign is dropped and it equals "0".
    number.m_negative = negative && !(number.m_integer.isEmpty() && number.m_fraction.isEmpty());
    return number;
}

std::strong_ordering operator<=>(const DecimalNumber& a, const DecimalNumber& b) {
    if (a.m_negative != b.m_negative) {
        return a.m_negative ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    const std::strong_ordering magnitude =
        compareMagnitude(a.m_integer, a.m_fraction, b.m_integer, b.m_fraction);
    if (!a.m_negative) {
        return magnitude;
    }
    // When both are negative, the larger magnitude is the smaller number, so -12 < -3.
    return 0 <=> magnitude;
}

} // namespace orvanta::cubits::splash
