#pragma once

#include "zentrel_network/wire/json.h"

#include <QString>

namespace zentrel_authentication_token {

// The claims object of a JWT, decoded without checking the signature: the token must have exactly three
// parts separated by "."; the middle one is base64url text (its padding may be left off; a length that
// leaves 1 over a multiple of 4 is invalid), its bytes UTF-8 and its text a JSON object.
// Throws wire::DecodeError otherwise.
zentrel_network::wire::Json decodeJwtPayload(const QString& token);

} // namespace zentrel_authentication_token
