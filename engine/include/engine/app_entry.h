#pragma once

#include <QStringList>

class QQmlEngine;
class QQuickWindow;

namespace engine {

class ServiceRegistry;

// What the engine gives the application library's entry.
struct AppContext {
    QQmlEngine* qmlEngine = nullptr;
    QQuickWindow* window = nullptr;
    ServiceRegistry* services = nullptr;
    QString assetsPath; // absolute path of the asset folder
    QStringList arguments;
};

// The entry's signature: true when the application started.
using AppEntryFunction = bool (*)(AppContext*);

} // namespace engine
