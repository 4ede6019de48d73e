#pragma once

#include "orvanta/cubits/splash/package_info.h"

#include <QCoroTask>

namespace orvanta::cubits::splash {

// The platform's application-version service: where the running program's version comes from.
class ApplicationVersionService {
public:
    virtual ~ApplicationVersionService() = default;

    virtual QCoro::Task<PackageInfo> fromPlatform() = 0;
};

} // namespace orvanta::cubits::splash
