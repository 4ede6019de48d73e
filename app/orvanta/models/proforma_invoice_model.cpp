#include "orvanta/models/proforma_invoice_model.h"

#include "orvanta/models/model_io.h"

using wire::Json;

OrderItem OrderItem::fromMap(const Json& map) {
    wire::requireObject(map);
    OrderItem m;
    m.id = wire::optInt(map, "id");
    m.order = wire::optInt(map, "order");
    m.productId = wire::optInt(map, "productId");
    m.title = wire::optText(map, "title");
    m.image = wire::optText(map, "image");
    m.status = wire::optInt(map, "status");
    m.orderDateTime = wire::optDate(map, "orderDateTime");
    return m;
}

Json OrderItem::toMap() const {
    Json map = Json::object();
    map["id"] = wire::write(id);
    map["order"] = wire::write(order);
    map["productId"] = wire::write(productId);
    map["title"] = wire::write(title);
    map["image"] = wire::write(image);
    map["status"] = wire::write(status);
    map["orderDateTime"] = wire::write(orderDateTime);
    return map;
}

namespace proforma_invoice_model {

Output Output::fromMap(const Json& map) {
    wire::requireObject(map);
    Output m;
    m.price = wire::optNumber(map, "price");
    m.discount = wire::optNumber(map, "discount");
    m.gift = wire::optNumber(map, "gift");
    m.giftTitle = wire::any(map, "giftTitle");
    m.payedPrice = wire::optNumber(map, "payedPrice");
    m.status = wire::optNumber(map, "status");
    m.orderItems = wire::objectList(map, "orderItems", &OrderItem::fromMap);
    return m;
}

Json Output::toMap() const {
    Json map = Json::object();
    map["price"] = wire::write(price);
    map["discount"] = wire::write(discount);
    map["gift"] = wire::write(gift);
    map["giftTitle"] = giftTitle;
    map["payedPrice"] = wire::write(payedPrice);
    map["status"] = wire::write(status);
    map["orderItems"] = model_io::writeList(orderItems);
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

} // namespace proforma_invoice_model
