/*
 * Adapts QML values for the formatting functions: an undefined or null QVariant counts as absent
 * and gives an empty string, dates are converted to local time, and the variant's stored type
 * chooses between the integer and the double formatter.
 */
#include "orvanta/utils/formatting_singleton.h"

#include "orvanta/utils/formatting.h"
#include "orvanta/utils/open_default_browser.h"

#include <QDateTime>

namespace orvanta::utils {

namespace {

bool absent(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

// A value that converts but gives an invalid date also counts as absent.
std::optional<QDateTime> dateOf(const QVariant& value) {
    if (absent(value) || !value.canConvert<QDateTime>()) {
        return std::nullopt;
    }
    const QDateTime date = value.toDateTime();
    return date.isValid() ? std::optional<QDateTime>(date.toLocalTime()) : std::nullopt;
}

bool isIntegral(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return true;
    default:
        return false;
    }
}

} // namespace

QString FormattingSingleton::toShamsi(const QVariant& date) {
    return orvanta::utils::toShamsi(dateOf(date));
}

QString FormattingSingleton::toShamsiAndClock(const QVariant& date) {
    const auto value = dateOf(date);
    return value ? orvanta::utils::toShamsiAndClock(*value) : QString();
}

QString FormattingSingleton::toClockTime(const QVariant& minutes) {
    bool ok = false;
    const qint64 value = minutes.toLongLong(&ok);
    // A value that does not convert, such as a non-numeric string, gives an empty string rather
    // than a clock time.
    return absent(minutes) || !ok ? QString() : orvanta::utils::toClockTime(value);
}

QString FormattingSingleton::toDecimalSeparate(const QVariant& number) {
    if (absent(number)) {
        return {};
    }
    if (isIntegral(number)) {
        return orvanta::utils::toDecimalSeparate(number.toLongLong());
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? orvanta::utils::toDecimalSeparate(value) : QString();
}

void FormattingSingleton::openDefaultBrowser(const QVariant& address) {
    orvanta::utils::openDefaultBrowser(absent(address) ? std::nullopt
                                                       : std::optional<QString>(address.toString()));
}

} // namespace orvanta::utils
