#pragma once

#include "orvanta/models/json_text.h"

#include "zentrel_network/wire/json.h"

#include <QString>

#include <optional>
#include <type_traits>

// The outer object most gateway answers share: "data", then the server's own status fields, which are
// stored and read by nobody. `Status` is qint64 (integer) or double (any number); `Message` is an optional
// text or wire::Json (any value, taken unchanged). `Data` is a record with fromMap/toMap.
template <class Self, class Data, class Status = qint64, class Message = std::optional<QString>>
struct AnswerEnvelope : JsonText<Self> {
    static_assert(std::is_same_v<Status, qint64> || std::is_same_v<Status, double>);
    static_assert(std::is_same_v<Message, std::optional<QString>> || std::is_same_v<Message, wire::Json>);

    std::optional<Data> data;
    std::optional<Status> httpStatusCode;
    std::optional<Status> zntStatusCode;
    std::optional<QString> requestId;
    Message message;

    static Self fromMap(const wire::Json& map) {
        wire::requireObject(map);
        Self model;
        model.data = wire::optObject(map, "data", &Data::fromMap);
        model.httpStatusCode = readStatus(map, "httpStatusCode");
        model.zntStatusCode = readStatus(map, "zntStatusCode");
        model.requestId = wire::optText(map, "requestId");
        if constexpr (std::is_same_v<Message, wire::Json>) {
            model.message = wire::any(map, "message");
        } else {
            model.message = wire::optText(map, "message");
        }
        return model;
    }

    static Self fromJson(const QString& text) { return fromMap(wire::decodeObject(text)); }

    [[nodiscard]] wire::Json toMap() const {
        wire::Json map = wire::Json::object();
        map["data"] = wire::writeOptObject(data, [](const Data& value) { return value.toMap(); });
        map["httpStatusCode"] = wire::write(httpStatusCode);
        map["zntStatusCode"] = wire::write(zntStatusCode);
        map["requestId"] = wire::write(requestId);
        if constexpr (std::is_same_v<Message, wire::Json>) {
            map["message"] = message;
        } else {
            map["message"] = wire::write(message);
        }
        return map;
    }

private:
    static std::optional<Status> readStatus(const wire::Json& map, std::string_view key) {
        if constexpr (std::is_same_v<Status, double>) {
            return wire::optNumber(map, key);
        } else {
            return wire::optInt(map, key);
        }
    }
};
