#pragma once

#include <QString>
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

// The entry's signature. The engine runs it on the first turn of the event loop, once the host has
// registered the plug-ins, so every platform service is in `services`. False when the application cannot
// start: the engine then ends the event loop with exit code 1 instead of leaving a window that never shows.
using AppEntryFunction = bool (*)(AppContext*);

} // namespace engine
