#pragma once

#include "engine/export.h"

#include <QString>

namespace engine {

// The name under which a file the learner saves is offered and written, from a name that outside input
// suggests, so that what the save dialog shows is what lands on disk:
// - control characters go (a NUL would cut the written name short), and so do the bidi embeddings,
//   overrides and isolates (U+202A to U+202E, U+2066 to U+2069), which draw a name other than the one
//   stored;
// - "/" and "\" become "_", and so do the characters Windows refuses in a name (":" would write into a
//   stream of another file);
// - trailing dots and spaces go, as Windows drops them;
// - a name Windows keeps for a device (CON, NUL, COM1, LPT1, …, with an extension or not) gets "_" after
//   its stem;
// - a name longer than 255 bytes of UTF-8 is shortened, keeping its extension.
// "." and ".." give the empty name, which suggests none.
ENGINE_EXPORT QString safeFileName(const QString& suggested);

} // namespace engine
