/*
 * Converts custom-behaviour answers between the wire JSON and model structs. fromJson decodes the
 * text to an object and reads it with fromMap. toJson writes the model with toMap and encodes it.
 * The key/value Datum entries sit as a list under "data" and go through the same map conversions.
 */
#include "zentrel_network/custom_behavior_model.h"

namespace zentrel_network {

namespace custom_behavior_model {

Datum Datum::fromMap(const wire::Json& map) {
    wire::requireObject(map);
    Datum datum;
    datum.key = wire::optText(map, "key");
    datum.value = wire::optText(map, "value");
    return datum;
}

wire::Json Datum::toMap() const {
    wire::Json map = wire::Json::object();
    map["key"] = wire::write(key);
    map["value"] = wire::write(value);
    return map;
}

QString Datum::toJson() const {
    return QString::fromUtf8(wire::encode(toMap()));
}

} // namespace custom_behavior_model

CustomBehaviorModel CustomBehaviorModel::fromMap(const wire::Json& map) {
    wire::requireObject(map);
    CustomBehaviorModel model;
    // An absent "data" leaves model.data unset. A present one sets it to an empty list first, so
    // null or an object read as [].
    if (const wire::Json* data = wire::field(map, "data")) {
        // Unlike the other lists of the answers, a value that is not a list reads as an empty one.
        model.data.emplace();
        if (data->is_array()) {
            // Reads the same field again through wire::objectList, converting each element with
            // Datum::fromMap.
            model.data = wire::objectList(map, "data", custom_behavior_model::Datum::fromMap);
        }
    }
    model.httpStatusCode = wire::optInt(map, "httpStatusCode");
    model.zntStatusCode = wire::optInt(map, "zntStatusCode");
    model.requestId = wire::optText(map, "requestId");
    model.message = wire::optText(map, "message");
    return model;
}

CustomBehaviorModel CustomBehaviorModel::fromJson(const QString& text) {
    return fromMap(wire::decodeObject(text));
}

wire::Json CustomBehaviorModel::toMap() const {
    wire::Json map = wire::Json::object();
    // An unset list is written as JSON null rather than dropped. An input without "data" therefore
    // comes back with "data": null.
    map["data"] =
        data ? wire::writeList(*data, [](const custom_behavior_model::Datum& datum) { return datum.toMap(); })
             : wire::Json(nullptr);
    map["httpStatusCode"] = wire::write(httpStatusCode);
    map["zntStatusCode"] = wire::write(zntStatusCode);
    map["requestId"] = wire::write(requestId);
    map["message"] = wire::write(message);
    return map;
}

QString CustomBehaviorModel::toJson() const {
    return QString::fromUtf8(wire::encode(toMap()));
}

} // namespace zentrel_network
