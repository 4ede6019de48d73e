/*
 * Shortens a full route path to its last segment not beginning with ":" and every parameter
 * segment after it, by walking the segments from the end.
 */
#include "orvanta/routes/responsive_extension_paths.h"

#include <QStringList>

namespace orvanta::routes {

QString ResponsiveExtension::paths(const QString& fullPath) {
    const QStringList segments = fullPath.split(QLatin1Char('/'));
    QString result;
    for (qsizetype i = segments.size() - 1; i >= 0; --i) {
        const QString& segment = segments.at(i);
        // Splitting "/main" gives "" and "main"; skipping the empty first piece keeps the result
        // from getting a second leading "/".
        if (segment.isEmpty() && i == 0) {
            break; // the text before the leading "/"
        }
        result.prepend(QLatin1Char('/') + segment);
        if (!segment.startsWith(QLatin1Char(':'))) {
            break;
        }
    }
    return result;
}

} // namespace orvanta::routes
