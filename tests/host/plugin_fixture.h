#pragma once

#include "engine/plugin_registrar.h"
#include "engine/service_registry.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

// What the engine gives a plug-in: a QML engine, a view and the services, with a registrar over them.
// The plug-in registers through its own registration function, as under the host.
struct PluginFixture {
    PluginFixture() {
        view->resize(320, 240);
        qml->addImportPath(QStringLiteral("qrc:/qt/qml"));
    }

    template <class Interface> Interface* registerPlugin(PluginRegisterFunction registration) {
        registration(&registrar);
        return services.get<Interface>();
    }

    std::unique_ptr<QQmlEngine> qml = std::make_unique<QQmlEngine>();
    std::unique_ptr<QQuickWindow> view = std::make_unique<QQuickWindow>();
    engine::ServiceRegistry services;
    engine::PluginRegistrar registrar{QStringLiteral("TestPlugin"), &services, qml.get(), view.get()};
};
