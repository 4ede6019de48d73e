#include "orvanta/models/balance_model.h"

#include "orvanta/models/model_io.h"

using wire::Json;

Balance Balance::fromMap(const Json& map) {
    wire::requireObject(map);
    Balance m;
    m.id = wire::optInt(map, "id");
    m.coin = wire::optText(map, "coin");
    m.name = wire::optText(map, "name");
    m.faName = wire::optText(map, "faName");
    m.availableBalance = wire::optNumber(map, "availableBalance");
    m.freazeBalance = wire::optNumber(map, "freazeBalance");
    m.totalBalance = wire::optNumber(map, "totalBalance");
    m.price = wire::optNumber(map, "price");
    m.priceChange = wire::optNumber(map, "priceChange");
    m.priceChangePercent = wire::optNumber(map, "priceChangePercent");
    m.quoteVolume = wire::optNumber(map, "quoteVolume");
    m.color = wire::optText(map, "color");
    m.iconUrl = wire::optText(map, "iconUrl");
    m.isLocked = wire::optBool(map, "isLocked");
    m.isHiddenAble = wire::optBool(map, "isHiddenAble");
    m.isWithdrawAccess = wire::optBool(map, "isWithdrawAccess");
    return m;
}

Json Balance::toMap() const {
    Json map = Json::object();
    map["id"] = wire::write(id);
    map["coin"] = wire::write(coin);
    map["name"] = wire::write(name);
    map["faName"] = wire::write(faName);
    map["availableBalance"] = wire::write(availableBalance);
    map["freazeBalance"] = wire::write(freazeBalance);
    map["totalBalance"] = wire::write(totalBalance);
    map["price"] = wire::write(price);
    map["priceChange"] = wire::write(priceChange);
    map["priceChangePercent"] = wire::write(priceChangePercent);
    map["quoteVolume"] = wire::write(quoteVolume);
    map["color"] = wire::write(color);
    map["iconUrl"] = wire::write(iconUrl);
    map["isLocked"] = wire::write(isLocked);
    map["isHiddenAble"] = wire::write(isHiddenAble);
    map["isWithdrawAccess"] = wire::write(isWithdrawAccess);
    return map;
}

namespace balance_model {

Data Data::fromMap(const Json& map) {
    wire::requireObject(map);
    Data m;
    m.totalFreazeBalance = wire::optNumber(map, "totalFreazeBalance");
    m.totalAvailableBalance = wire::optNumber(map, "totalAvailableBalance");
    m.totalBalance = wire::optNumber(map, "totalBalance");
    m.balances = wire::objectList(map, "balances", &Balance::fromMap);
    return m;
}

Json Data::toMap() const {
    Json map = Json::object();
    map["totalFreazeBalance"] = wire::write(totalFreazeBalance);
    map["totalAvailableBalance"] = wire::write(totalAvailableBalance);
    map["totalBalance"] = wire::write(totalBalance);
    map["balances"] = model_io::writeList(balances);
    return map;
}

} // namespace balance_model
