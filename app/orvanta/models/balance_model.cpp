/*
 * Converts the credit balance answer between JSON and records. Balance maps one balance object key
 * by key, and balance_model::Data holds the three totals plus the list of balances, reading each
 * element through Balance::fromMap and writing it back through model_io::writeList. The envelope
 * around Data is read by AnswerEnvelope, which passes the "data" object to Data::fromMap. Keys
 * keep the server's exact spelling, so a field may be renamed but its key string must stay.
 */
#include "orvanta/models/balance_model.h"

#include "orvanta/models/model_io.h"

namespace orvanta::models {

using zentrel_network::wire::Json;

Balance Balance::fromMap(const Json& map) {
    // Input that is not an object is refused before any field is read.
    zentrel_network::wire::requireObject(map);
    Balance m;
    // The id is read as an integer, while the amounts, the price and its changes go through
    // optNumber as doubles.
    m.id = zentrel_network::wire::optInt(map, "id");
    m.coin = zentrel_network::wire::optText(map, "coin");
    m.name = zentrel_network::wire::optText(map, "name");
    m.faName = zentrel_network::wire::optText(map, "faName");
    m.availableBalance = zentrel_network::wire::optNumber(map, "availableBalance");
    m.freazeBalance = zentrel_network::wire::optNumber(map, "freazeBalance");
    m.totalBalance = zentrel_network::wire::optNumber(map, "totalBalance");
    m.price = zentrel_network::wire::optNumber(map, "price");
    m.priceChange = zentrel_network::wire::optNumber(map, "priceChange");
    m.priceChangePercent = zentrel_network::wire::optNumber(map, "priceChangePercent");
    m.quoteVolume = zentrel_network::wire::optNumber(map, "quoteVolume");
    m.color = zentrel_network::wire::optText(map, "color");
    m.iconUrl = zentrel_network::wire::optText(map, "iconUrl");
    // The three flags are read as booleans; a key absent from the map leaves its field empty.
    m.isLocked = zentrel_network::wire::optBool(map, "isLocked");
    m.isHiddenAble = zentrel_network::wire::optBool(map, "isHiddenAble");
    m.isWithdrawAccess = zentrel_network::wire::optBool(map, "isWithdrawAccess");
    return m;
}

Json Balance::toMap() const {
    // Each of the sixteen fields is written back under the key it was read from, so fromMap
    // followed by toMap keeps them all.
    Json map = Json::object();
    map["id"] = zentrel_network::wire::write(id);
    map["coin"] = zentrel_network::wire::write(coin);
    map["name"] = zentrel_network::wire::write(name);
    map["faName"] = zentrel_network::wire::write(faName);
    map["availableBalance"] = zentrel_network::wire::write(availableBalance);
    map["freazeBalance"] = zentrel_network::wire::write(freazeBalance);
    map["totalBalance"] = zentrel_network::wire::write(totalBalance);
    map["price"] = zentrel_network::wire::write(price);
    map["priceChange"] = zentrel_network::wire::write(priceChange);
    map["priceChangePercent"] = zentrel_network::wire::write(priceChangePercent);
    map["quoteVolume"] = zentrel_network::wire::write(quoteVolume);
    map["color"] = zentrel_network::wire::write(color);
    map["iconUrl"] = zentrel_network::wire::write(iconUrl);
    map["isLocked"] = zentrel_network::wire::write(isLocked);
    map["isHiddenAble"] = zentrel_network::wire::write(isHiddenAble);
    map["isWithdrawAccess"] = zentrel_network::wire::write(isWithdrawAccess);
    return map;
}

namespace balance_model {

Data Data::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    Data m;
    m.totalFreazeBalance = zentrel_network::wire::optNumber(map, "totalFreazeBalance");
    m.totalAvailableBalance = zentrel_network::wire::optNumber(map, "totalAvailableBalance");
    m.totalBalance = zentrel_network::wire::optNumber(map, "totalBalance");
    // Each element of "balances" becomes a Balance through Balance::fromMap, in the answer's
    // order.
    m.balances = zentrel_network::wire::objectList(map, "balances", &Balance::fromMap);
    return m;
}

Json Data::toMap() const {
    Json map = Json::object();
    map["totalFreazeBalance"] = zentrel_network::wire::write(totalFreazeBalance);
    map["totalAvailableBalance"] = zentrel_network::wire::write(totalAvailableBalance);
    map["totalBalance"] = zentrel_network::wire::write(totalBalance);
    // writeList turns the vector back into an array, writing each entry through its own toMap.
    map["balances"] = model_io::writeList(balances);
    return map;
}

} // namespace balance_model

} // namespace orvanta::models
