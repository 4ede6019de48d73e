#pragma once

#include "engine/export.h"

#include <QUrl>

namespace engine {

// The one allow-list of every address handed to the operating system, the media player, the
// downloader, the image client and the update dialog: a valid http or https address with a host.
// Anything else (local files, pipes and devices, scripts, other schemes, an address without a host) is
// refused before it reaches them.
ENGINE_EXPORT bool isWebAddress(const QUrl& url);

} // namespace engine
