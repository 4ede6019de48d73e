#pragma once

#include <QList>
#include <QtGlobal>

namespace orvanta::screens::wallet {

// Splits `available` between flexible children by their flex factors, as a row or column of expanded
// children does: each gets its factor's share of what is left after `fixed`. Nothing below zero.
QList<qreal> flexShares(qreal available, const QList<qreal>& flexes, qreal fixed = 0);

} // namespace orvanta::screens::wallet
