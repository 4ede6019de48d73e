#pragma once

#include <QString>

namespace orvanta::utils {

// Writes one diagnostic line to standard output, at once.
void printDiagnostic(const QString& line);

} // namespace orvanta::utils
