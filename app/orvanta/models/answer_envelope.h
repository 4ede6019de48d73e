#pragma once

#include "orvanta/models/json_text.h"

#include "zentrel_network/wire/json.h"

#include <QString>

#include <optional>
#include <string_view>
#include <type_traits>

namespace orvanta::models {

namespace envelope_io {

// A status field is an integer (qint64) or any number (double); the message a text or any value.
inline void read(const zentrel_network::wire::Json& map, std::string_view key, std::optional<qint64>& out) {
    out = zentrel_network::wire::optInt(map, key);
}
inline void read(const zentrel_network::wire::Json& map, std::string_view key, std::optional<double>& out) {
    out = zentrel_network::wire::optNumber(map, key);
}
inline void read(const zentrel_network::wire::Json& map, std::string_view key, std::optional<QString>& out) {
    out = zentrel_network::wire::optText(map, key);
}
inline void read(const zentrel_network::wire::Json& map, std::string_view key,
                 zentrel_network::wire::Json& out) {
    out = zentrel_network::wire::any(map, key);
}

template <class T> zentrel_network::wire::Json write(const T& value) {
    return zentrel_network::wire::write(value);
}
inline zentrel_network::wire::Json write(const zentrel_network::wire::Json& value) {
    return value;
}

// The server's own status fields, which follow "data" in every envelope.
template <class Model> void readStatusFields(const zentrel_network::wire::Json& map, Model& model) {
    read(map, "httpStatusCode", model.httpStatusCode);
    read(map, "zntStatusCode", model.zntStatusCode);
    read(map, "requestId", model.requestId);
    read(map, "message", model.message);
}

template <class Model> void writeStatusFields(const Model& model, zentrel_network::wire::Json& map) {
    map["httpStatusCode"] = write(model.httpStatusCode);
    map["zntStatusCode"] = write(model.zntStatusCode);
    map["requestId"] = write(model.requestId);
    map["message"] = write(model.message);
}

} // namespace envelope_io

// The outer object most gateway answers share: "data", then the server's own status fields, which are
// stored and read by nobody. `Status` is qint64 (integer) or double (any number); `Message` is an optional
// text or wire::Json (any value, taken unchanged). `Data` is a record with fromMap/toMap.
template <class Self, class Data, class Status = qint64, class Message = std::optional<QString>>
struct AnswerEnvelope : JsonText<Self> {
    static_assert(std::is_same_v<Status, qint64> || std::is_same_v<Status, double>);
    static_assert(std::is_same_v<Message, std::optional<QString>> ||
                  std::is_same_v<Message, zentrel_network::wire::Json>);

    std::optional<Data> data;
    std::optional<Status> httpStatusCode;
    std::optional<Status> zntStatusCode;
    std::optional<QString> requestId;
    Message message;

    static Self fromMap(const zentrel_network::wire::Json& map) {
        zentrel_network::wire::requireObject(map);
        Self model;
        model.data = zentrel_network::wire::optObject(map, "data", &Data::fromMap);
        envelope_io::readStatusFields(map, model);
        return model;
    }

    static Self fromJson(const QString& text) { return fromMap(zentrel_network::wire::decodeObject(text)); }

    [[nodiscard]] zentrel_network::wire::Json toMap() const {
        zentrel_network::wire::Json map = zentrel_network::wire::Json::object();
        map["data"] =
            zentrel_network::wire::writeOptObject(data, [](const Data& value) { return value.toMap(); });
        envelope_io::writeStatusFields(static_cast<const Self&>(*this), map);
        return map;
    }
};

// The "data" object of the answers whose one key is "output". `Output` is a record with fromMap/toMap.
template <class Self, class Output> struct OutputData : JsonText<Self> {
    std::optional<Output> output;

    static Self fromMap(const zentrel_network::wire::Json& map) {
        zentrel_network::wire::requireObject(map);
        Self m;
        m.output = zentrel_network::wire::optObject(map, "output", &Output::fromMap);
        return m;
    }

    [[nodiscard]] zentrel_network::wire::Json toMap() const {
        zentrel_network::wire::Json map = zentrel_network::wire::Json::object();
        map["output"] =
            zentrel_network::wire::writeOptObject(output, [](const Output& value) { return value.toMap(); });
        return map;
    }
};

} // namespace orvanta::models
