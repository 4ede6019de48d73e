#pragma once

#include "orvanta/cubits/splash/package_info.h"

#include <QCoroTask>

// The platform's application-version service: where the running program's version comes from.
class ApplicationVersionService {
public:
    virtual ~ApplicationVersionService() = default;

    virtual QCoro::Task<PackageInfo> fromPlatform() = 0;
};
