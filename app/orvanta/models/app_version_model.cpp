/*
 * Reads and writes the version answer as a bare JSON object. Each key maps to the optional field
 * of the same name, so fromMap and toMap mirror each other and a round trip keeps these eight
 * keys.
 */
#include "orvanta/models/app_version_model.h"

namespace orvanta::models {

AppVersionModel AppVersionModel::fromMap(const zentrel_network::wire::Json& map) {
    // Input that is not an object is refused before any field is read; a key absent from the map
    // leaves its field empty.
    zentrel_network::wire::requireObject(map);
    AppVersionModel m;
    m.tenantId = zentrel_network::wire::optText(map, "tenantId");
    m.applicationName = zentrel_network::wire::optText(map, "applicationName");
    m.versionNumber = zentrel_network::wire::optText(map, "versionNumber");
    m.versionName = zentrel_network::wire::optText(map, "versionName");
    m.title = zentrel_network::wire::optText(map, "title");
    m.downloadLink = zentrel_network::wire::optText(map, "downloadLink");
    m.description = zentrel_network::wire::optText(map, "description");
    // The force-update flag is read as a boolean; every other field is read as text, the version
    // number included.
    m.isForceUpdate = zentrel_network::wire::optBool(map, "isForceUpdate");
    return m;
}

// The text is decoded into an object first, then read exactly as fromMap reads it.
AppVersionModel AppVersionModel::fromJson(const QString& text) {
    return fromMap(zentrel_network::wire::decodeObject(text));
}

zentrel_network::wire::Json AppVersionModel::toMap() const {
    // All eight keys are written whatever their values, under the same names fromMap reads.
    zentrel_network::wire::Json map = zentrel_network::wire::Json::object();
    map["tenantId"] = zentrel_network::wire::write(tenantId);
    map["applicationName"] = zentrel_network::wire::write(applicationName);
    map["versionNumber"] = zentrel_network::wire::write(versionNumber);
    map["versionName"] = zentrel_network::wire::write(versionName);
    map["title"] = zentrel_network::wire::write(title);
    map["downloadLink"] = zentrel_network::wire::write(downloadLink);
    map["description"] = zentrel_network::wire::write(description);
    map["isForceUpdate"] = zentrel_network::wire::write(isForceUpdate);
    return map;
}

// The encoded bytes are taken as UTF-8 into the returned text.
QString AppVersionModel::toJson() const {
    return QString::fromUtf8(zentrel_network::wire::encode(toMap()));
}

} // namespace orvanta::models
