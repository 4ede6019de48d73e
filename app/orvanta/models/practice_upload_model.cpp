#include "orvanta/models/practice_upload_model.h"

#include "orvanta/models/model_io.h"

using wire::Json;

namespace practice_upload_model {

Datum Datum::fromMap(const Json& map) {
    wire::requireObject(map);
    Datum m;
    m.id = wire::optText(map, "id");
    m.url = wire::optText(map, "url");
    m.downloadUrl = wire::optText(map, "downloadUrl");
    return m;
}

Json Datum::toMap() const {
    Json map = Json::object();
    map["id"] = wire::write(id);
    map["url"] = wire::write(url);
    map["downloadUrl"] = wire::write(downloadUrl);
    return map;
}

} // namespace practice_upload_model

PracticeUploadModel PracticeUploadModel::fromMap(const Json& map) {
    wire::requireObject(map);
    PracticeUploadModel m;
    m.data = wire::objectList(map, "data", &practice_upload_model::Datum::fromMap);
    m.httpStatusCode = wire::optInt(map, "httpStatusCode");
    m.zntStatusCode = wire::optInt(map, "zntStatusCode");
    m.requestId = wire::optText(map, "requestId");
    m.message = wire::optText(map, "message");
    return m;
}

PracticeUploadModel PracticeUploadModel::fromJson(const QString& text) {
    return fromMap(wire::decodeObject(text));
}

Json PracticeUploadModel::toMap() const {
    Json map = Json::object();
    map["data"] = model_io::writeList(data);
    map["httpStatusCode"] = wire::write(httpStatusCode);
    map["zntStatusCode"] = wire::write(zntStatusCode);
    map["requestId"] = wire::write(requestId);
    map["message"] = wire::write(message);
    return map;
}
