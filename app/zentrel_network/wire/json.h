#pragma once

// The strict reading and writing rules every answer model follows:
// - a key that is absent or null gives an absent field; keys not listed are ignored;
// - integer = a JSON number without fraction or exponent; number = any JSON number; text = a JSON string
//   without direction embeddings and overrides and with isolates only in pairs (withBalancedBidi);
//   boolean = true or false; any = the value unchanged; date = an ISO 8601 string (no zone: local time);
// - object = a record read by its own reader (absent or null: absent);
// - list = an array whose elements are objects read by the element's reader (absent or null: empty);
// - any other JSON type fails the whole read with DecodeError.
// Writers keep the key order of the tables and write absent fields as null.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

namespace zentrel_network::wire {

using Json = nlohmann::ordered_json;

// An answer that does not have the shape its model needs. Not a member of the request-error family.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How deep objects and arrays may nest in decoded text; the top-level value is level 1.
inline constexpr int maxNestingDepth = 256;

// A JSON number that an answer types as any number but that names something, such as an invoice id: an
// integer is held exactly as qint64 (a double would turn 9007199254740993 into ...992), a number with a
// fraction or an exponent as double.
class ExactNumber {
public:
    explicit ExactNumber(qint64 integer)
        : m_value(integer) {}
    explicit ExactNumber(double real)
        : m_value(real) {}

    [[nodiscard]] bool isInteger() const { return std::holds_alternative<qint64>(m_value); }
    // The integer, or the double with its fraction dropped.
    [[nodiscard]] qint64 integerValue() const;
    [[nodiscard]] double toDouble() const;

    friend bool operator==(const ExactNumber&, const ExactNumber&) = default;

private:
    std::variant<qint64, double> m_value;
};

// Decodes UTF-8 JSON text; DecodeError when it is not JSON or nests deeper than maxNestingDepth.
Json decode(const QByteArray& utf8);
Json decode(const QString& text);
// Decodes JSON text that must hold an object.
Json decodeObject(const QByteArray& utf8);
Json decodeObject(const QString& text);
// Compact JSON text, non-ASCII characters written as they are.
QByteArray encode(const Json& value);

// The value under `key`, or nullptr when it is absent or null. `object` must be an object.
const Json* field(const Json& object, std::string_view key);
// Fails unless `value` is an object.
const Json& requireObject(const Json& value, std::string_view what = "value");

std::optional<qint64> optInt(const Json& object, std::string_view key);
std::optional<double> optNumber(const Json& object, std::string_view key);
// Any JSON number, held exactly; DecodeError for an integer beyond qint64 and for a number written with a
// fraction or exponent whose value is 2^53 or more in magnitude, where a double no longer holds every
// integer.
std::optional<ExactNumber> optExactNumber(const Json& object, std::string_view key);
std::optional<QString> optText(const Json& object, std::string_view key);
std::optional<bool> optBool(const Json& object, std::string_view key);
std::optional<QDateTime> optDate(const Json& object, std::string_view key);
// The value as it stands; null when absent.
Json any(const Json& object, std::string_view key);
// A list of any values; absent or null gives an empty list.
std::vector<Json> anyList(const Json& object, std::string_view key);
// A list of texts that stays absent when the key is absent or null.
std::optional<std::vector<QString>> optTextList(const Json& object, std::string_view key);

// An ISO 8601 date, date-time, fraction and zone; without a zone the time is local, and a local time that
// the zone skips (a clock jumping forward) is taken as the first instant after the jump.
std::optional<QDateTime> parseIsoDate(std::string_view text);
QString formatIsoDate(const QDateTime& value);

// A record read by `read(const Json&)`; absent when the key is absent or null.
template <class Read>
auto optObject(const Json& object, std::string_view key, Read read) -> std::optional<decltype(read(object))> {
    const Json* value = field(object, key);
    if (!value) {
        return std::nullopt;
    }
    return read(requireObject(*value, key));
}

// A list of records, each element an object read by `read`; absent or null gives an empty list.
template <class Read>
auto objectList(const Json& object, std::string_view key, Read read) -> std::vector<decltype(read(object))> {
    std::vector<decltype(read(object))> out;
    const Json* value = field(object, key);
    if (!value) {
        return out;
    }
    if (!value->is_array()) {
        throw DecodeError("\"" + std::string(key) + "\" is not a list");
    }
    out.reserve(value->size());
    for (const Json& element : *value) {
        out.push_back(read(requireObject(element, key)));
    }
    return out;
}

// Writers: absent values become null.
inline Json write(const std::optional<qint64>& value) {
    return value ? Json(*value) : Json(nullptr);
}
inline Json write(const std::optional<double>& value) {
    return value ? Json(*value) : Json(nullptr);
}
Json write(const std::optional<ExactNumber>& value);
inline Json write(const std::optional<bool>& value) {
    return value ? Json(*value) : Json(nullptr);
}
inline Json write(const std::optional<QString>& value) {
    return value ? Json(value->toStdString()) : Json(nullptr);
}
inline Json write(const QString& value) {
    return Json(value.toStdString());
}
// An invalid date-time has no text: it goes out as null, never as "".
inline Json write(const std::optional<QDateTime>& value) {
    return value && value->isValid() ? Json(formatIsoDate(*value).toStdString()) : Json(nullptr);
}
Json write(const std::optional<std::vector<QString>>& value);

template <class T, class Write> Json writeOptObject(const std::optional<T>& value, Write toMap) {
    return value ? toMap(*value) : Json(nullptr);
}
template <class T, class Write> Json writeList(const std::vector<T>& values, Write toMap) {
    Json out = Json::array();
    for (const T& value : values) {
        out.push_back(toMap(value));
    }
    return out;
}

} // namespace zentrel_network::wire
