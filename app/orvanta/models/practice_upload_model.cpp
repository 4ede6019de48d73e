/*
 * Turns the AddFiles upload answer into PracticeUploadModel and back. fromJson decodes the text
 * into a JSON object, and fromMap reads each entry of "data" through Datum::fromMap before reading
 * the envelope's status fields. toMap writes the same keys in the same shape.
 */
#include "orvanta/models/practice_upload_model.h"

#include "orvanta/models/answer_envelope.h"
#include "orvanta/models/model_io.h"

namespace orvanta::models {

using zentrel_network::wire::Json;

namespace practice_upload_model {

Datum Datum::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    Datum m;
    m.id = zentrel_network::wire::optText(map, "id");
    m.url = zentrel_network::wire::optText(map, "url");
    m.downloadUrl = zentrel_network::wire::optText(map, "downloadUrl");
    return m;
}

Json Datum::toMap() const {
    Json map = Json::object();
    map["id"] = zentrel_network::wire::write(id);
    map["url"] = zentrel_network::wire::write(url);
    map["downloadUrl"] = zentrel_network::wire::write(downloadUrl);
    return map;
}

} // namespace practice_upload_model

PracticeUploadModel PracticeUploadModel::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    PracticeUploadModel m;
    // Each element of "data" goes through Datum::fromMap, which first requires it to be an object.
    m.data = zentrel_network::wire::objectList(map, "data", &practice_upload_model::Datum::fromMap);
    envelope_io::readStatusFields(map, m);
    return m;
}

PracticeUploadModel PracticeUploadModel::fromJson(const QString& text) {
    return fromMap(zentrel_network::wire::decodeObject(text));
}

Json PracticeUploadModel::toMap() const {
    Json map = Json::object();
    map["data"] = model_io::writeList(data);
    envelope_io::writeStatusFields(*this, map);
    return map;
}

} // namespace orvanta::models
