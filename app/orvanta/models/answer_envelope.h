#pragma once

#include "orvanta/models/json_text.h"

#include "zentrel_network/wire/json.h"

#include <QString>

#include <optional>
#include <type_traits>

namespace orvanta::models {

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
        model.httpStatusCode = readStatus(map, "httpStatusCode");
        model.zntStatusCode = readStatus(map, "zntStatusCode");
        model.requestId = zentrel_network::wire::optText(map, "requestId");
        if constexpr (std::is_same_v<Message, zentrel_network::wire::Json>) {
            model.message = zentrel_network::wire::any(map, "message");
        } else {
            model.message = zentrel_network::wire::optText(map, "message");
        }
        return model;
    }

    static Self fromJson(const QString& text) { return fromMap(zentrel_network::wire::decodeObject(text)); }

    [[nodiscard]] zentrel_network::wire::Json toMap() const {
        zentrel_network::wire::Json map = zentrel_network::wire::Json::object();
        map["data"] =
            zentrel_network::wire::writeOptObject(data, [](const Data& value) { return value.toMap(); });
        map["httpStatusCode"] = zentrel_network::wire::write(httpStatusCode);
        map["zntStatusCode"] = zentrel_network::wire::write(zntStatusCode);
        map["requestId"] = zentrel_network::wire::write(requestId);
        if constexpr (std::is_same_v<Message, zentrel_network::wire::Json>) {
            map["message"] = message;
        } else {
            map["message"] = zentrel_network::wire::write(message);
        }
        return map;
    }

private:
    static std::optional<Status> readStatus(const zentrel_network::wire::Json& map, std::string_view key) {
        if constexpr (std::is_same_v<Status, double>) {
            return zentrel_network::wire::optNumber(map, key);
        } else {
            return zentrel_network::wire::optInt(map, key);
        }
    }
};

} // namespace orvanta::models
