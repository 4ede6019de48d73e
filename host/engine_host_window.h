#pragma once

#include "win32_window.h"

#include "engine/engine_project.h"

#include <memory>

namespace engine {
class ViewController;
}

// The main window: starts the engine on the application library in a view of the client size, registers
// the plug-ins, embeds the view and shows itself with the engine's first frame.
class EngineHostWindow : public Win32Window {
public:
    explicit EngineHostWindow(const engine::EngineProject& project);
    ~EngineHostWindow() override;

protected:
    bool HandleWindowMessage(QWindow* window, QEvent* event) override;
    bool AfterCreate() override;
    void BeforeDestroy() override;

private:
    engine::EngineProject m_project;
    std::unique_ptr<engine::ViewController> m_viewController;
};
