#pragma once

#include <stdexcept>

namespace zentrel_network {

// A transport failure that is neither a socket failure nor the time limit: a failed secure handshake, an
// answer that breaks off after its status line, an answer the client cannot read. Not a member of the
// request-error family. Its text names only the kind of failure, never an address, a header or a body.
class TransportFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zentrel_network
