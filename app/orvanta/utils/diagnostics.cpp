/*
 * Writes the line as UTF-8 plus a newline to stdout, flushing so it shows at once.
 */
#include "orvanta/utils/diagnostics.h"

#include <cstdio>

namespace orvanta::utils {

void printDiagnostic(const QString& line) {
    const QByteArray text = line.toUtf8() + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
}

} // namespace orvanta::utils
