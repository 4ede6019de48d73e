#include "orvanta/models/open_browser_model.h"

using wire::Json;

OpenBrowserModel OpenBrowserModel::fromMap(const Json& map) {
    wire::requireObject(map);
    OpenBrowserModel m;
    m.url = wire::optText(map, "url");
    return m;
}

OpenBrowserModel OpenBrowserModel::fromJson(const QString& text) {
    return fromMap(wire::decodeObject(text));
}

Json OpenBrowserModel::toMap() const {
    Json map = Json::object();
    map["url"] = wire::write(url);
    return map;
}
