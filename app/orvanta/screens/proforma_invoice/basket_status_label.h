#pragma once

#include "orvanta/screens/wallet/status_pill.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace orvanta::screens::proforma_invoice {

// The text of a basket line's status: 0 awaiting payment; 1 the instalment "قسط N" when `order` is set
// and not 0, else being processed; 2 successful; 3 unsuccessful; any other status, or none, empty.
QString getText(std::optional<qint64> status, std::optional<qint64> order);

// The basket line's status label: getText's text in the colours of its row.
wallet::StatusPill basketStatusLabel(std::optional<qint64> status, std::optional<qint64> order);

} // namespace orvanta::screens::proforma_invoice
