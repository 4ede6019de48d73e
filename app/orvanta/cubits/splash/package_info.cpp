/*
 * Splits at the first "+" only, so "1.2+3+4" gives name "1.2" and build "3+4".
 */
#include "orvanta/cubits/splash/package_info.h"

namespace orvanta::cubits::splash {

PackageInfo PackageInfo::fromProductVersion(const QString& text) {
    const qsizetype plus = text.indexOf(QLatin1Char('+'));
    if (plus < 0) {
        return {text, QString()};
    }
    return {text.left(plus), text.mid(plus + 1)};
}

} // namespace orvanta::cubits::splash
