/*
 * Reads and writes the Basket/Wallet answer. Output::fromMap hands "installPayment" to
 * InstallPayment::fromMap and each entry of "orders" to Order::fromMap, and the toMap methods
 * write the same keys back. Both records read their id with optExactNumber rather than optNumber,
 * while price stays a double.
 */
#include "orvanta/models/wallet_model.h"

#include "orvanta/models/model_io.h"

namespace orvanta::models {

using zentrel_network::wire::Json;

InstallPayment InstallPayment::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    InstallPayment m;
    // An id like 9007199254740993 lies past the range where a double holds every integer. Read
    // exactly, it keeps its last digit; as a double it would round to 9007199254740992.
    m.id = zentrel_network::wire::optExactNumber(map, "id");
    m.price = zentrel_network::wire::optNumber(map, "price");
    m.description = zentrel_network::wire::optText(map, "description");
    m.isInstallment = zentrel_network::wire::optBool(map, "isInstallment");
    m.validDate = zentrel_network::wire::optDate(map, "validDate");
    return m;
}

Json InstallPayment::toMap() const {
    Json map = Json::object();
    map["id"] = zentrel_network::wire::write(id);
    map["price"] = zentrel_network::wire::write(price);
    map["description"] = zentrel_network::wire::write(description);
    map["isInstallment"] = zentrel_network::wire::write(isInstallment);
    map["validDate"] = zentrel_network::wire::write(validDate);
    return map;
}

Order Order::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    Order m;
    m.id = zentrel_network::wire::optExactNumber(map, "id");
    m.price = zentrel_network::wire::optNumber(map, "price");
    m.createdDate = zentrel_network::wire::optDate(map, "createdDate");
    m.description = zentrel_network::wire::optText(map, "description");
    // Order status is read as an integer, unlike the invoice amounts, which are doubles.
    m.status = zentrel_network::wire::optInt(map, "status");
    m.isInstallment = zentrel_network::wire::optBool(map, "isInstallment");
    return m;
}

Json Order::toMap() const {
    Json map = Json::object();
    map["id"] = zentrel_network::wire::write(id);
    map["price"] = zentrel_network::wire::write(price);
    map["createdDate"] = zentrel_network::wire::write(createdDate);
    map["description"] = zentrel_network::wire::write(description);
    map["status"] = zentrel_network::wire::write(status);
    map["isInstallment"] = zentrel_network::wire::write(isInstallment);
    return map;
}

namespace wallet_model {

Output Output::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    Output m;
    // The pending invoice is a single nested object that may be missing, while orders is a list.
    // Each element goes through its own fromMap and object check.
    m.installPayment = zentrel_network::wire::optObject(map, "installPayment", &InstallPayment::fromMap);
    m.orders = zentrel_network::wire::objectList(map, "orders", &Order::fromMap);
    return m;
}

Json Output::toMap() const {
    Json map = Json::object();
    map["installPayment"] = model_io::writeObject(installPayment);
    map["orders"] = model_io::writeList(orders);
    return map;
}

} // namespace wallet_model

} // namespace orvanta::models
