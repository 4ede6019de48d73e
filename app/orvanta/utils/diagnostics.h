#pragma once

#include <QString>

namespace orvanta::utils {

// Writes one of the application's own diagnostic lines to standard output, at once: leaving by the back
// key, a link that fails to open, the start of a download and the marker of its save, wallet errors, a
// failed change of playback speed. Nothing else goes to standard output; every other line goes through
// its folder's logging category.
void printDiagnostic(const QString& line);

} // namespace orvanta::utils
