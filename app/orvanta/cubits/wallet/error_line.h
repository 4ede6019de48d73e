#pragma once

#include <QString>

#include <exception>

namespace orvanta::cubits::wallet {

// The diagnostic line of a failed wallet request: "=> " and the error's kind, with the HTTP status when
// the gateway answered ("=> ServerErrorException, HTTP 500"). Never an address, a header or a body: the
// answers of the browser hand-offs carry credentials.
QString errorLine(const std::exception_ptr& error);

} // namespace orvanta::cubits::wallet
