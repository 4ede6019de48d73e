#pragma once

#include "orvanta/models/answer_envelope.h"
#include "orvanta/models/json_text.h"

#include "zentrel_network/wire/json.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The answer of Basket/Bill: one pro-forma invoice with its lines. Its status fields are any JSON number.

namespace orvanta::models {

// One line of a pro-forma invoice.
struct OrderItem : JsonText<OrderItem> {
    std::optional<qint64> id;
    std::optional<qint64> order; // instalment number; 0 or absent when the line is no instalment
    std::optional<qint64> productId;
    std::optional<QString> title;
    std::optional<QString> image;
    std::optional<qint64> status; // 0 awaiting payment, 1 being processed, 2 successful, 3 unsuccessful
    std::optional<QDateTime> orderDateTime;

    static OrderItem fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

namespace proforma_invoice_model {

struct Output : JsonText<Output> {
    std::optional<double> price; // toman
    std::optional<double> discount;
    std::optional<double> gift;
    zentrel_network::wire::Json giftTitle; // any value, taken unchanged
    std::optional<double> payedPrice;
    std::optional<double> status;
    std::vector<OrderItem> orderItems; // the answer's order

    static Output fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

struct Data : OutputData<Data, Output> {};

} // namespace proforma_invoice_model

struct ProformaInvoiceModel : AnswerEnvelope<ProformaInvoiceModel, proforma_invoice_model::Data, double> {};

} // namespace orvanta::models
