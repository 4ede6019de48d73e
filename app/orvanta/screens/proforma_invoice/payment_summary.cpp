#include "orvanta/screens/proforma_invoice/payment_summary.h"

#include "orvanta/utils/formatting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace orvanta::screens::proforma_invoice {

namespace {

const QString toman = QStringLiteral(" تومان");

QString amountText(std::optional<double> amount) {
    return orvanta::utils::toDecimalSeparate(amount) + toman;
}

// A double as the shortest decimal that reads back as it: digits and how many of them follow the point.
struct Decimal {
    bool negative = false;
    std::string digits; // without the point, no leading zeros kept beyond one
    int scale = 0;      // digits after the point
};

std::optional<Decimal> toDecimal(double value) {
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    if (error != std::errc()) {
        return std::nullopt;
    }
    Decimal decimal;
    decimal.negative = std::signbit(value);
    for (const char* c = buffer; c != end; ++c) {
        if (*c == '.') {
            decimal.scale = int(end - c - 1);
        } else {
            decimal.digits += *c;
        }
    }
    return decimal;
}

// The value scaled by 10^scale as an exact integer; nothing when it does not fit.
std::optional<__int128> scaled(const Decimal& decimal, int scale) {
    constexpr __int128 limit = __int128(1) << 120;
    __int128 value = 0;
    for (char digit : decimal.digits) {
        value = value * 10 + (digit - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    for (int i = decimal.scale; i < scale; ++i) {
        value *= 10;
        if (value > limit) {
            return std::nullopt;
        }
    }
    return decimal.negative ? -value : value;
}

std::optional<double> decimalDifference(double price, double gift) {
    const std::optional<Decimal> a = toDecimal(price);
    const std::optional<Decimal> b = toDecimal(gift);
    if (!a || !b) {
        return std::nullopt;
    }
    const int scale = std::max(a->scale, b->scale);
    const std::optional<__int128> x = scaled(*a, scale);
    const std::optional<__int128> y = scaled(*b, scale);
    if (!x || !y) {
        return std::nullopt;
    }
    __int128 difference = *x - *y;
    const bool negative = difference < 0;
    if (negative) {
        difference = -difference;
    }
    // The digits from the last, then turned around, with at least one before the point.
    std::string digits;
    do {
        digits.push_back(char('0' + int(difference % 10)));
        difference /= 10;
    } while (difference > 0);
    while (int(digits.size()) <= scale) {
        digits.push_back('0');
    }
    std::reverse(digits.begin(), digits.end());
    const std::size_t point = digits.size() - std::size_t(scale);
    std::string text = negative ? std::string("-") : std::string();
    text.append(digits, 0, point);
    if (scale > 0) {
        text.push_back('.');
        text.append(digits, point, std::string::npos);
    }
    // Read without the process's locale, whose decimal point may not be ".".
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<double> payableAmount(std::optional<double> price, std::optional<double> gift) {
    if (!price || !gift || !std::isfinite(*price) || !std::isfinite(*gift)) {
        return std::nullopt;
    }
    const double difference = decimalDifference(*price, *gift).value_or(*price - *gift);
    return difference > 0 ? difference : 0.0;
}

PaymentSummary PaymentSummary::fromOutput(const orvanta::models::proforma_invoice_model::Output* output) {
    PaymentSummary summary;
    const std::optional<double> price = output ? output->price : std::nullopt;
    const std::optional<double> gift = output ? output->gift : std::nullopt;
    summary.priceText = amountText(price);
    summary.giftText = amountText(gift);
    summary.walletText = QStringLiteral("0") + toman;
    summary.payableText = amountText(payableAmount(price, gift));
    return summary;
}

} // namespace orvanta::screens::proforma_invoice
