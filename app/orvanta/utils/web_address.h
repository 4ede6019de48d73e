#pragma once

#include <QUrl>

namespace orvanta::utils {

// The one allow-list of addresses handed to the browser or the downloader: http and https with a host.
bool isWebAddress(const QUrl& url);

} // namespace orvanta::utils
