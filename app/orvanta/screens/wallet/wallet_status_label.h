#pragma once

#include "orvanta/screens/wallet/status_pill.h"

#include <QtGlobal>

#include <optional>

namespace orvanta::screens::wallet {

// The label of an order's status: 0 awaiting payment, 1 being processed, 2 successful, 3 unsuccessful,
// 4 cancelled; any other status, or none, an empty transparent pill.
StatusPill walletStatusLabel(std::optional<qint64> status);

} // namespace orvanta::screens::wallet
