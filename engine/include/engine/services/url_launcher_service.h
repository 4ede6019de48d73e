#pragma once

#include "engine/export.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>

namespace engine {

// Opens an address in the default web browser, as an external application.
class ENGINE_EXPORT UrlLauncherService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* serviceId = "engine.UrlLauncherService";
    using QObject::QObject;

    // True when the platform took the address. Only http and https addresses are ever handed on;
    // anything else is refused (false).
    virtual QCoro::Task<bool> launch(QUrl url) = 0;
};

} // namespace engine
