#include "host_platform.h"

// Helpers with the same definition on every platform.
namespace host_platform {

int ScaleToDpi(int logical, unsigned dpi) {
    const double scale = static_cast<double>(dpi) / 96.0;
    return static_cast<int>(logical * scale);
}

} // namespace host_platform
