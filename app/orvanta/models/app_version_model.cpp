#include "orvanta/models/app_version_model.h"

AppVersionModel AppVersionModel::fromMap(const wire::Json& map) {
    wire::requireObject(map);
    AppVersionModel m;
    m.tenantId = wire::optText(map, "tenantId");
    m.applicationName = wire::optText(map, "applicationName");
    m.versionNumber = wire::optText(map, "versionNumber");
    m.versionName = wire::optText(map, "versionName");
    m.title = wire::optText(map, "title");
    m.downloadLink = wire::optText(map, "downloadLink");
    m.description = wire::optText(map, "description");
    m.isForceUpdate = wire::optBool(map, "isForceUpdate");
    return m;
}

AppVersionModel AppVersionModel::fromJson(const QString& text) {
    return fromMap(wire::decodeObject(text));
}

wire::Json AppVersionModel::toMap() const {
    wire::Json map = wire::Json::object();
    map["tenantId"] = wire::write(tenantId);
    map["applicationName"] = wire::write(applicationName);
    map["versionNumber"] = wire::write(versionNumber);
    map["versionName"] = wire::write(versionName);
    map["title"] = wire::write(title);
    map["downloadLink"] = wire::write(downloadLink);
    map["description"] = wire::write(description);
    map["isForceUpdate"] = wire::write(isForceUpdate);
    return map;
}

QString AppVersionModel::toJson() const {
    return QString::fromUtf8(wire::encode(toMap()));
}
