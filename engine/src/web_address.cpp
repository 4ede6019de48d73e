/*
 * Accepts only valid URLs with a host and an http or https scheme, compared case-insensitively.
 */
#include "engine/services/web_address.h"

namespace engine {

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

} // namespace engine
