#pragma once

#include "orvanta/cubits/splash/application_version_service.h"

namespace orvanta::cubits::splash {

// The version compiled into this build from the project's single version source (VERSION). On Windows the
// host's version resource is generated from the same source; a Linux executable has no version resource to
// read, so the build's own text is the answer on every platform and the two can never disagree.
class BuildVersionService final : public ApplicationVersionService {
public:
    QCoro::Task<PackageInfo> fromPlatform() override;

    // The product version text of this build, e.g. "1.2.2+122".
    static QString productVersion();
};

} // namespace orvanta::cubits::splash
