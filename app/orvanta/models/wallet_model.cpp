#include "wallet_model.h"

#include "model_io.h"

using wire::Json;

InstallPayment InstallPayment::fromMap(const Json& map) {
    wire::requireObject(map);
    InstallPayment m;
    m.id = wire::optExactNumber(map, "id");
    m.price = wire::optNumber(map, "price");
    m.description = wire::optText(map, "description");
    m.isInstallment = wire::optBool(map, "isInstallment");
    m.validDate = wire::optDate(map, "validDate");
    return m;
}

Json InstallPayment::toMap() const {
    Json map = Json::object();
    map["id"] = wire::write(id);
    map["price"] = wire::write(price);
    map["description"] = wire::write(description);
    map["isInstallment"] = wire::write(isInstallment);
    map["validDate"] = wire::write(validDate);
    return map;
}

Order Order::fromMap(const Json& map) {
    wire::requireObject(map);
    Order m;
    m.id = wire::optExactNumber(map, "id");
    m.price = wire::optNumber(map, "price");
    m.createdDate = wire::optDate(map, "createdDate");
    m.description = wire::optText(map, "description");
    m.status = wire::optInt(map, "status");
    m.isInstallment = wire::optBool(map, "isInstallment");
    return m;
}

Json Order::toMap() const {
    Json map = Json::object();
    map["id"] = wire::write(id);
    map["price"] = wire::write(price);
    map["createdDate"] = wire::write(createdDate);
    map["description"] = wire::write(description);
    map["status"] = wire::write(status);
    map["isInstallment"] = wire::write(isInstallment);
    return map;
}

namespace wallet_model {

Output Output::fromMap(const Json& map) {
    wire::requireObject(map);
    Output m;
    m.installPayment = wire::optObject(map, "installPayment", &InstallPayment::fromMap);
    m.orders = wire::objectList(map, "orders", &Order::fromMap);
    return m;
}

Json Output::toMap() const {
    Json map = Json::object();
    map["installPayment"] = model_io::writeObject(installPayment);
    map["orders"] = model_io::writeList(orders);
    return map;
}

Data Data::fromMap(const Json& map) {
    wire::requireObject(map);
    Data m;
    m.output = wire::optObject(map, "output", &Output::fromMap);
    return m;
}

Json Data::toMap() const {
    Json map = Json::object();
    map["output"] = model_io::writeObject(output);
    return map;
}

} // namespace wallet_model
