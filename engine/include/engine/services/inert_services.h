#pragma once

#include "engine/export.h"

#include <QObject>

namespace engine {

// Services the host registers for plug-in roles that the application never reaches. They exist so the
// registration order and the registrars are the same as on every platform; they offer no operation.

class ENGINE_EXPORT ConnectivityService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* serviceId = "engine.ConnectivityService";
    using QObject::QObject;
};

class ENGINE_EXPORT PermissionsService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* serviceId = "engine.PermissionsService";
    using QObject::QObject;
};

class ENGINE_EXPORT SmsAutofillService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* serviceId = "engine.SmsAutofillService";
    using QObject::QObject;
};

class ENGINE_EXPORT AnalyticsCoreService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* serviceId = "engine.AnalyticsCoreService";
    using QObject::QObject;
};

} // namespace engine
