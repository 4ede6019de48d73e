/*
 * Reads and writes the browser address answer, which arrives as a bare object rather than inside
 * an envelope; fromJson decodes the text into an object and passes it to fromMap.
 */
#include "orvanta/models/open_browser_model.h"

namespace orvanta::models {

using zentrel_network::wire::Json;

OpenBrowserModel OpenBrowserModel::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    OpenBrowserModel m;
    m.url = zentrel_network::wire::optText(map, "url");
    return m;
}

OpenBrowserModel OpenBrowserModel::fromJson(const QString& text) {
    return fromMap(zentrel_network::wire::decodeObject(text));
}

Json OpenBrowserModel::toMap() const {
    Json map = Json::object();
    map["url"] = zentrel_network::wire::write(url);
    return map;
}

} // namespace orvanta::models
