#include "zentrel_network/wire/json.h"

#include "zentrel_network/wire/bidi_text.h"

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

// The ISO 8601 forms the readers take, read by hand:
//   [+-]YYYY[Y[Y]] -? MM -? DD ( [T ] hh ( :? mm ( :? ss ( [.,] digits )? )? )? )? blanks ( Z | z | [+-]hh (
//   :? mm )? )?
// ASCII digits and blanks only; a final newline may follow. The year takes six digits, else five, else four,
// whichever lets the rest be read.
struct IsoFields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    bool zoned = false;
    int offsetSeconds = 0;
    bool offsetInRange = true;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// `count` digits at `at`, as a number; moves `at` past them.
bool readDigits(std::string_view text, std::size_t& at, std::size_t count, int& value) {
    if (text.size() - at < count) {
        return false;
    }
    int number = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!isDigit(text[at + i])) {
            return false;
        }
        number = number * 10 + (text[at + i] - '0');
    }
    at += count;
    value = number;
    return true;
}

// Two digits at `at`, after an optional `separator`; nothing is taken when they are not there.
bool readPair(std::string_view text, std::size_t& at, char separator, int& value) {
    std::size_t next = at;
    if (next < text.size() && text[next] == separator) {
        ++next;
    }
    if (!readDigits(text, next, 2, value)) {
        return false;
    }
    at = next;
    return true;
}

// Everything after the year's digits, from `at`.
bool readAfterYear(std::string_view text, std::size_t at, IsoFields& fields) {
    if (!readPair(text, at, '-', fields.month) || !readPair(text, at, '-', fields.day)) {
        return false;
    }
    if (at < text.size() && (text[at] == 'T' || text[at] == ' ')) {
        std::size_t time = at + 1;
        if (readDigits(text, time, 2, fields.hour)) {
            at = time;
            if (readPair(text, at, ':', fields.minute) && readPair(text, at, ':', fields.second) &&
                at + 1 < text.size() && (text[at] == '.' || text[at] == ',') && isDigit(text[at + 1])) {
                ++at;
                int digits = 0;
                int millisecond = 0;
                for (; at < text.size() && isDigit(text[at]); ++at, ++digits) {
                    // Digits beyond the millisecond are dropped.
                    if (digits < 3) {
                        millisecond = millisecond * 10 + (text[at] - '0');
                    }
                }
                for (; digits < 3; ++digits) {
                    millisecond *= 10;
                }
                fields.millisecond = millisecond;
            }
        }
    }
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    if (at < text.size() && (text[at] == 'Z' || text[at] == 'z')) {
        fields.zoned = true;
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int sign = text[at] == '-' ? -1 : 1;
        std::size_t zone = at + 1;
        int hours = 0;
        if (readDigits(text, zone, 2, hours)) {
            int minutes = 0;
            readPair(text, zone, ':', minutes);
            fields.zoned = true;
            fields.offsetInRange = hours <= 23 && minutes <= 59;
            fields.offsetSeconds = sign * (hours * 3600 + minutes * 60);
            at = zone;
        }
    }
    // The end, or a newline that ends the text.
    return at == text.size() || (at + 1 == text.size() && text[at] == '\n');
}

std::optional<IsoFields> readIsoFields(std::string_view text) {
    std::size_t at = 0;
    int sign = 1;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        sign = text[at] == '-' ? -1 : 1;
        ++at;
    }
    std::size_t run = 0;
    while (at + run < text.size() && run < 6 && isDigit(text[at + run])) {
        ++run;
    }
    for (std::size_t digits = run; digits >= 4; --digits) {
        IsoFields fields;
        std::size_t after = at;
        readDigits(text, after, digits, fields.year);
        fields.year *= sign;
        if (readAfterYear(text, after, fields)) {
            return fields;
        }
    }
    return std::nullopt;
}

// The parser's own builder of values, refusing an object or a list that would open one level too many.
// Copying, comparing and writing a value recurse once per level, so an answer nested a few thousand levels
// deep would end the process on its stack. The parser itself does not recurse; this refuses such an answer
// before any value of it is used. (A callback on every value would do the same at a cost on every value.)
class DepthLimitedBuilder {
public:
    explicit DepthLimitedBuilder(Json& result)
        : m_builder(result, true) {}

    bool null() { return m_builder.null(); }
    bool boolean(bool value) { return m_builder.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return m_builder.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return m_builder.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return m_builder.number_float(value, text);
    }
    bool string(Json::string_t& value) { return m_builder.string(value); }
    bool binary(Json::binary_t& value) { return m_builder.binary(value); }
    bool start_object(std::size_t size) {
        enter();
        return m_builder.start_object(size);
    }
    bool key(Json::string_t& value) { return m_builder.key(value); }
    bool end_object() {
        --m_depth;
        return m_builder.end_object();
    }
    bool start_array(std::size_t size) {
        enter();
        return m_builder.start_array(size);
    }
    bool end_array() {
        --m_depth;
        return m_builder.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& lastToken, const Exception& error) {
        return m_builder.parse_error(position, lastToken, error);
    }

private:
    void enter() {
        if (++m_depth > maxNestingDepth) {
            throw DecodeError("nested deeper than " + std::to_string(maxNestingDepth) + " levels");
        }
    }

    nlohmann::detail::json_sax_dom_parser<Json> m_builder;
    int m_depth = 0;
};

} // namespace

Json decode(const QByteArray& utf8) {
    // JSON has no NUL byte, not even inside a text; the parser would take one for the end of the input
    // and accept whatever follows it.
    if (const qsizetype nul = utf8.indexOf('\0'); nul >= 0) {
        throw DecodeError("not JSON (at byte " + std::to_string(nul + 1) + ")");
    }
    // The parser's own message quotes the text it read; the error names only the position, so that no
    // part of an answer ends up in an error text.
    try {
        Json result;
        DepthLimitedBuilder builder(result);
        Json::sax_parse(utf8.begin(), utf8.end(), &builder);
        return result;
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
    const std::optional<IsoFields> fields = readIsoFields(text);
    if (!fields) {
        return std::nullopt;
    }
    const QDate date(fields->year, fields->month, fields->day);
    const QTime time(fields->hour, fields->minute, fields->second, fields->millisecond);
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    if (!fields->zoned) {
        QDateTime local = localDateTime(date, time);
        if (!local.isValid()) {
            return std::nullopt;
        }
        return local;
    }
    if (!fields->offsetInRange) {
        return std::nullopt;
    }
    return QDateTime(date, time, Qt::OffsetFromUTC, fields->offsetSeconds).toUTC();
}

QString formatIsoDate(const QDateTime& value) {
    // Only local time goes out without a zone; any other zone is written as UTC.
    if (value.timeSpec() == Qt::LocalTime) {
        return value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    }
    return value.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

} // namespace zentrel_network::wire
