#pragma once

namespace orvanta::middleware {

// Whether the token store reports a stored token. False while its storage is still opening (no route is
// guarded before the splash has finished, by when it is open) and when it could not be opened.
bool storedTokenAvailable();

} // namespace orvanta::middleware
