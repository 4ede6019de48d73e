#pragma once

#include "orvanta/models/answer_envelope.h"
#include "orvanta/models/json_text.h"

#include "zentrel_network/wire/json.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The answer of Basket/Wallet: the last pro-forma invoice awaiting payment and the learner's orders.
// Its status fields, ids and amounts are any JSON number; the ids are held exactly (an integer id stays
// the integer it was, however large).

namespace orvanta::models {

// The last pro-forma invoice awaiting payment.
struct InstallPayment : JsonText<InstallPayment> {
    std::optional<zentrel_network::wire::ExactNumber> id;
    std::optional<double> price; // toman
    std::optional<QString> description;
    std::optional<bool> isInstallment;
    std::optional<QDateTime> validDate;

    static InstallPayment fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

// One order of the wallet's list.
struct Order : JsonText<Order> {
    // The pro-forma invoice page of the order is opened with the id's integer value.
    std::optional<zentrel_network::wire::ExactNumber> id;
    std::optional<double> price; // toman
    std::optional<QDateTime> createdDate;
    std::optional<QString> description;
    // 0 awaiting payment, 1 being processed, 2 successful, 3 unsuccessful, 4 cancelled
    std::optional<qint64> status;
    std::optional<bool> isInstallment;

    static Order fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

namespace wallet_model {

struct Output : JsonText<Output> {
    std::optional<InstallPayment> installPayment;
    std::vector<Order> orders; // the answer's order

    static Output fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

struct Data : OutputData<Data, Output> {};

} // namespace wallet_model

struct WalletModel : AnswerEnvelope<WalletModel, wallet_model::Data, double> {};

} // namespace orvanta::models
