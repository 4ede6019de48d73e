#include "orvanta/utils/formatting.h"

#include "orvanta/utils/jalali_calendar.h"

#include <charconv>
#include <cmath>
#include <string>

namespace orvanta::utils {

namespace {

// Empty for a day outside the calendar.
QString jalaliDate(const QDate& date) {
    const JalaliDate parts = dateToJalali(date);
    if (!parts.isValid()) {
        return {};
    }
    return QStringLiteral("%1/%2/%3")
        .arg(parts.year, 4, 10, QLatin1Char('0'))
        .arg(parts.month, 2, 10, QLatin1Char('0'))
        .arg(parts.day, 2, 10, QLatin1Char('0'));
}

// "1234567" becomes "1,234,567".
QString groupByThousands(QStringView digits) {
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += u',';
        }
        grouped += digits[i];
    }
    return grouped;
}

// `plain` is an unsigned decimal without exponent, with or without a fraction.
QString separate(bool negative, const QString& plain) {
    const qsizetype dot = plain.indexOf(u'.');
    QString integral = dot < 0 ? plain : plain.left(dot);
    QString fraction = dot < 0 ? QString() : plain.mid(dot + 1);
    while (fraction.endsWith(u'0')) {
        fraction.chop(1);
    }
    QString result = groupByThousands(integral);
    if (!fraction.isEmpty()) {
        result += u'.' + fraction;
    }
    const bool zero = integral.count(u'0') == integral.size() && fraction.isEmpty();
    return negative && !zero ? u'-' + result : result;
}

} // namespace

QString toShamsi(const std::optional<QDateTime>& date) {
    if (!date || !date->isValid() || date->date().year() < 1950) {
        return {};
    }
    return jalaliDate(date->date());
}

QString toShamsiAndClock(const QDateTime& date) {
    const QString day = date.isValid() ? jalaliDate(date.date()) : QString();
    if (day.isEmpty()) {
        return {};
    }
    return QStringLiteral("%1:%2 %3").arg(date.time().hour()).arg(date.time().minute()).arg(day);
}

QString toClockTime(std::optional<qint64> minutes) {
    if (!minutes) {
        return {};
    }
    // The quotient is truncated; the remainder is taken into 0 ... 59.
    const qint64 hours = *minutes / 60;
    qint64 rest = *minutes % 60;
    if (rest < 0) {
        rest += 60;
    }
    return QStringLiteral("%1:%2").arg(hours).arg(rest);
}

QString toDecimalSeparate(qint64 value) {
    // The magnitude as unsigned, so the smallest value has one too.
    const quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    return separate(value < 0, QString::number(magnitude));
}

QString toDecimalSeparate(double value) {
    if (!std::isfinite(value)) {
        return {};
    }
    // The shortest digits that give the same double back, written out in full without an exponent.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    if (error != std::errc()) {
        return {};
    }
    return separate(std::signbit(value), QString::fromLatin1(buffer, end - buffer));
}

} // namespace orvanta::utils
