#include "zentrel_network/wire/json.h"

#include "zentrel_network/wire/bidi_text.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>
#include <limits>
#include <string>

namespace zentrel_network::wire {

namespace {

[[noreturn]] void wrongType(std::string_view key, const char* expected) {
    throw DecodeError("\"" + std::string(key) + "\" is not " + expected);
}

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A wall-clock time of this machine's zone. A time the zone skips (the hour a clock jumps forward, such as
// midnight of Nowruz in Tehran until 2022) becomes the first instant after the jump, so that a date read
// from an answer is never lost; invalid only when the zone cannot say where the jump was.
QDateTime localDateTime(const QDate& date, const QTime& time) {
    QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid()) {
        return local;
    }
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // The wall time read as if it were UTC; the jump that skips it lies within a day of that instant.
    const QDateTime wall(date, time, Qt::UTC);
    const QDateTime last = wall.addDays(2);
    for (QTimeZone::OffsetData jump = zone.nextTransition(wall.addDays(-2));
         jump.atUtc.isValid() && jump.atUtc <= last; jump = zone.nextTransition(jump.atUtc)) {
        const int before = zone.offsetFromUtc(jump.atUtc.addMSecs(-1));
        const QDateTime skippedFrom = jump.atUtc.addSecs(before);
        const QDateTime skippedUntil = jump.atUtc.addSecs(jump.offsetFromUtc);
        if (wall >= skippedFrom && wall < skippedUntil) {
            return QDateTime::fromMSecsSinceEpoch(jump.atUtc.toMSecsSinceEpoch(), Qt::LocalTime);
        }
    }
    return local;
}

} // namespace

Json decode(const QByteArray& utf8) {
    // JSON has no NUL byte, not even inside a text; the parser would take one for the end of the input
    // and accept whatever follows it.
    if (const qsizetype nul = utf8.indexOf('\0'); nul >= 0) {
        throw DecodeError("not JSON (at byte " + std::to_string(nul + 1) + ")");
    }
    // Copying, comparing and writing a value recurse once per level, so an answer nested a few thousand
    // levels deep would end the process on its stack. The parser itself does not recurse; it refuses such
    // an answer before any value of it is used.
    const auto limitDepth = [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= maxNestingDepth) {
            throw DecodeError("nested deeper than " + std::to_string(maxNestingDepth) + " levels");
        }
        return true;
    };
    // The parser's own message quotes the text it read; the error names only the position, so that no
    // part of an answer ends up in an error text.
    try {
        return Json::parse(utf8.begin(), utf8.end(), limitDepth);
    } catch (const Json::parse_error& error) {
        throw DecodeError("not JSON (at byte " + std::to_string(error.byte) + ")");
    } catch (const Json::exception&) {
        throw DecodeError("not JSON");
    }
}

Json decode(const QString& text) {
    return decode(text.toUtf8());
}

Json decodeObject(const QByteArray& utf8) {
    Json value = decode(utf8);
    if (!value.is_object()) {
        throw DecodeError("the answer is not a JSON object");
    }
    return value;
}

Json decodeObject(const QString& text) {
    return decodeObject(text.toUtf8());
}

QByteArray encode(const Json& value) {
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::strict);
    return QByteArray(text.data(), qsizetype(text.size()));
}

const Json* field(const Json& object, std::string_view key) {
    if (!object.is_object()) {
        throw DecodeError("\"" + std::string(key) + "\" is read from a value that is not an object");
    }
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

const Json& requireObject(const Json& value, std::string_view what) {
    if (!value.is_object()) {
        wrongType(what, "an object");
    }
    return value;
}

std::optional<qint64> optInt(const Json& object, std::string_view key) {
    const Json* value = field(object, key);
    if (!value) {
        return std::nullopt;
    }
    if (value->is_number_unsigned()) {
        const auto unsignedValue = value->get<std::uint64_t>();
        if (unsignedValue > std::uint64_t(std::numeric_limits<qint64>::max())) {
            wrongType(key, "an integer in range");
        }
        return qint64(unsignedValue);
    }
    if (!value->is_number_integer()) {
        wrongType(key, "an integer");
    }
    return value->get<qint64>();
}

std::optional<double> optNumber(const Json& object, std::string_view key) {
    const Json* value = field(object, key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_number()) {
        wrongType(key, "a number");
    }
    return value->get<double>();
}

qint64 ExactNumber::integerValue() const {
    if (const auto* integer = std::get_if<qint64>(&m_value)) {
        return *integer;
    }
    // Below 2^53 in magnitude (the reader refuses more), so the conversion is defined.
    return qint64(std::trunc(std::get<double>(m_value)));
}

double ExactNumber::toDouble() const {
    if (const auto* integer = std::get_if<qint64>(&m_value)) {
        return double(*integer);
    }
    return std::get<double>(m_value);
}

std::optional<ExactNumber> optExactNumber(const Json& object, std::string_view key) {
    const Json* value = field(object, key);
    if (!value) {
        return std::nullopt;
    }
    if (value->is_number_integer() || value->is_number_unsigned()) {
        return ExactNumber(*optInt(object, key));
    }
    if (!value->is_number_float()) {
        wrongType(key, "a number");
    }
    // An integer too long for 64 bits arrives here as a double too; either way the value is no longer the
    // one the answer wrote.
    constexpr double exactLimit = 9007199254740992.0; // 2^53: from here on, doubles skip integers
    const double real = value->get<double>();
    if (!std::isfinite(real) || std::fabs(real) >= exactLimit) {
        wrongType(key, "a number held exactly");
    }
    return ExactNumber(real);
}

Json write(const std::optional<ExactNumber>& value) {
    if (!value) {
        return nullptr;
    }
    return value->isInteger() ? Json(value->integerValue()) : Json(value->toDouble());
}

std::optional<QString> optText(const Json& object, std::string_view key) {
    const Json* value = field(object, key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        wrongType(key, "a text");
    }
    return withBalancedBidi(toQString(value->get_ref<const std::string&>()));
}

std::optional<bool> optBool(const Json& object, std::string_view key) {
    const Json* value = field(object, key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_boolean()) {
        wrongType(key, "a boolean");
    }
    return value->get<bool>();
}

std::optional<QDateTime> optDate(const Json& object, std::string_view key) {
    const Json* value = field(object, key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        wrongType(key, "a date text");
    }
    auto date = parseIsoDate(value->get_ref<const std::string&>());
    if (!date) {
        wrongType(key, "an ISO 8601 date");
    }
    return date;
}

Json any(const Json& object, std::string_view key) {
    const Json* value = field(object, key);
    return value ? *value : Json(nullptr);
}

std::vector<Json> anyList(const Json& object, std::string_view key) {
    const Json* value = field(object, key);
    if (!value) {
        return {};
    }
    if (!value->is_array()) {
        wrongType(key, "a list");
    }
    return std::vector<Json>(value->begin(), value->end());
}

std::optional<std::vector<QString>> optTextList(const Json& object, std::string_view key) {
    const Json* value = field(object, key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_array()) {
        wrongType(key, "a list of texts");
    }
    std::vector<QString> out;
    for (const Json& element : *value) {
        if (!element.is_string()) {
            wrongType(key, "a list of texts");
        }
        out.push_back(withBalancedBidi(toQString(element.get_ref<const std::string&>())));
    }
    return out;
}

Json write(const std::optional<std::vector<QString>>& value) {
    if (!value) {
        return nullptr;
    }
    Json out = Json::array();
    for (const QString& text : *value) {
        out.push_back(text.toStdString());
    }
    return out;
}

std::optional<QDateTime> parseIsoDate(std::string_view text) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)?\s*(Z|z|[+-]\d\d(?::?\d\d)?)?$)"));
    const auto match = pattern.match(QString::fromUtf8(text.data(), qsizetype(text.size())));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(3).toInt();
    const int hour = match.captured(4).isEmpty() ? 0 : match.captured(4).toInt();
    const int minute = match.captured(5).isEmpty() ? 0 : match.captured(5).toInt();
    const int second = match.captured(6).isEmpty() ? 0 : match.captured(6).toInt();
    int millisecond = 0;
    if (!match.captured(7).isEmpty()) {
        // Digits beyond the millisecond are dropped.
        millisecond = match.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt();
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, millisecond);
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    const QString zone = match.captured(8);
    if (zone.isEmpty()) {
        QDateTime local = localDateTime(date, time);
        if (!local.isValid()) {
            return std::nullopt;
        }
        return local;
    }
    int offsetSeconds = 0;
    if (zone != QLatin1String("Z") && zone != QLatin1String("z")) {
        const int sign = zone.startsWith(QLatin1Char('-')) ? -1 : 1;
        const QString digits = QString(zone.mid(1)).remove(QLatin1Char(':'));
        const int hours = digits.left(2).toInt();
        const int minutes = digits.size() > 2 ? digits.mid(2, 2).toInt() : 0;
        if (hours > 23 || minutes > 59) {
            return std::nullopt;
        }
        offsetSeconds = sign * (hours * 3600 + minutes * 60);
    }
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds).toUTC();
}

QString formatIsoDate(const QDateTime& value) {
    // Only local time goes out without a zone; any other zone is written as UTC.
    if (value.timeSpec() == Qt::LocalTime) {
        return value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    }
    return value.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

} // namespace zentrel_network::wire
