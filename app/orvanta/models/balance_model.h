/*
 * Declares the credit balance answer. Balance holds one entry, balance_model::Data holds the
 * totals and the list, and BalanceModel is the envelope that carries Data under "data", with
 * integer status codes and an optional text message.
 */
#pragma once

#include "orvanta/models/answer_envelope.h"
#include "orvanta/models/json_text.h"

#include "zentrel_network/wire/json.h"

#include <QString>

#include <optional>
#include <vector>

// The answer of Credit/BalanceV2: the learner's credit balances.

namespace orvanta::models {

// One credit balance.
struct Balance : JsonText<Balance> {
    // Every field is optional and stays empty when its key is absent from the answer.
    std::optional<qint64> id;
    std::optional<QString> coin;
    std::optional<QString> name;
    std::optional<QString> faName;
    // Amounts and prices are doubles, read from any JSON number.
    std::optional<double> availableBalance;
    std::optional<double> freazeBalance;
    std::optional<double> totalBalance;
    std::optional<double> price;
    std::optional<double> priceChange;
    std::optional<double> priceChangePercent;
    std::optional<double> quoteVolume;
    std::optional<QString> color;
    std::optional<QString> iconUrl;
    std::optional<bool> isLocked;
    std::optional<bool> isHiddenAble;
    std::optional<bool> isWithdrawAccess;

    static Balance fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

namespace balance_model {

// The "data" object of the answer: the three totals and every balance entry.
struct Data : JsonText<Data> {
    std::optional<double> totalFreazeBalance;
    std::optional<double> totalAvailableBalance;
    std::optional<double> totalBalance;
    std::vector<Balance> balances; // the answer's order

    static Data fromMap(const zentrel_network::wire::Json& map);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
};

} // namespace balance_model

// The envelope's defaults apply here: qint64 status codes and an optional text message.
struct BalanceModel : AnswerEnvelope<BalanceModel, balance_model::Data> {};

} // namespace orvanta::models
