/*
 * Keeps the token check that each guard asks; an empty check is replaced by one that asks the
 * app's token store through storedTokenAvailable.
 */
#include "orvanta/middleware/token_middleware.h"

#include "orvanta/middleware/token_available.h"

namespace orvanta::middleware {

TokenMiddleware::TokenMiddleware(TokenAvailable tokenAvailable)
    : m_tokenAvailable(tokenAvailable ? std::move(tokenAvailable)
                                      : TokenAvailable([] { return storedTokenAvailable(); })) {}

} // namespace orvanta::middleware
