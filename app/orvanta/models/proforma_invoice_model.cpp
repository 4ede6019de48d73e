/*
 * Reads and writes the Basket/Bill invoice. Output::fromMap reads the amounts and status as plain
 * numbers and keeps giftTitle as raw JSON. It hands each entry of "orderItems" to
 * OrderItem::fromMap, whose id, order, productId and status are integers. Each level's toMap
 * writes the same keys back under the same names.
 */
#include "orvanta/models/proforma_invoice_model.h"

#include "orvanta/models/model_io.h"

namespace orvanta::models {

using zentrel_network::wire::Json;

OrderItem OrderItem::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    OrderItem m;
    m.id = zentrel_network::wire::optInt(map, "id");
    m.order = zentrel_network::wire::optInt(map, "order");
    m.productId = zentrel_network::wire::optInt(map, "productId");
    m.title = zentrel_network::wire::optText(map, "title");
    m.image = zentrel_network::wire::optText(map, "image");
    m.status = zentrel_network::wire::optInt(map, "status");
    m.orderDateTime = zentrel_network::wire::optDate(map, "orderDateTime");
    return m;
}

Json OrderItem::toMap() const {
    Json map = Json::object();
    map["id"] = zentrel_network::wire::write(id);
    map["order"] = zentrel_network::wire::write(order);
    map["productId"] = zentrel_network::wire::write(productId);
    map["title"] = zentrel_network::wire::write(title);
    map["image"] = zentrel_network::wire::write(image);
    map["status"] = zentrel_network::wire::write(status);
    map["orderDateTime"] = zentrel_network::wire::write(orderDateTime);
    return map;
}

namespace proforma_invoice_model {

Output Output::fromMap(const Json& map) {
    zentrel_network::wire::requireObject(map);
    Output m;
    // Amounts and the invoice status are read as numbers into doubles, so both 125000 and 125000.5
    // fit. OrderItem's status, by contrast, is read as an integer.
    m.price = zentrel_network::wire::optNumber(map, "price");
    m.discount = zentrel_network::wire::optNumber(map, "discount");
    m.gift = zentrel_network::wire::optNumber(map, "gift");
    m.giftTitle = zentrel_network::wire::any(map, "giftTitle");
    m.payedPrice = zentrel_network::wire::optNumber(map, "payedPrice");
    m.status = zentrel_network::wire::optNumber(map, "status");
    // Each line goes through OrderItem::fromMap, which requires it to be an object.
    m.orderItems = zentrel_network::wire::objectList(map, "orderItems", &OrderItem::fromMap);
    return m;
}

Json Output::toMap() const {
    Json map = Json::object();
    map["price"] = zentrel_network::wire::write(price);
    map["discount"] = zentrel_network::wire::write(discount);
    map["gift"] = zentrel_network::wire::write(gift);
    // giftTitle already holds JSON, so it is written back unchanged, whatever its type.
    map["giftTitle"] = giftTitle;
    map["payedPrice"] = zentrel_network::wire::write(payedPrice);
    map["status"] = zentrel_network::wire::write(status);
    map["orderItems"] = model_io::writeList(orderItems);
    return map;
}

} // namespace proforma_invoice_model

} // namespace orvanta::models
