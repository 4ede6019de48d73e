/*
 * Answers the running version from the version text compiled into this build, which PackageInfo
 * splits into name and build number.
 */
#include "orvanta/cubits/splash/build_version_service.h"

#include <lumora/flavour_values.h>

namespace orvanta::cubits::splash {

QCoro::Task<PackageInfo> BuildVersionService::fromPlatform() {
    co_return PackageInfo::fromProductVersion(productVersion());
}

QString BuildVersionService::productVersion() {
    return QStringLiteral(LUMORA_VERSION_TEXT);
}

} // namespace orvanta::cubits::splash
