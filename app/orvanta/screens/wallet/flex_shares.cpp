/*
 * Splits a length among flex factors in proportion to each factor.
 */
#include "orvanta/screens/wallet/flex_shares.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orvanta::screens::wallet {

QList<qreal> flexShares(qreal available, const QList<qreal>& flexes, qreal fixed) {
    const qreal total = std::accumulate(flexes.begin(), flexes.end(), qreal(0));
    // An infinite, NaN or too small length leaves nothing to share; e.g. 300 less fixed 100 with
    // flexes 1 and 3 gives 50 and 150.
    const qreal free = std::isfinite(available) ? std::max(qreal(0), available - fixed) : qreal(0);
    QList<qreal> shares;
    shares.reserve(flexes.size());
    for (qreal flex : flexes) {
        shares.append(total > 0 ? free * flex / total : qreal(0));
    }
    return shares;
}

} // namespace orvanta::screens::wallet
