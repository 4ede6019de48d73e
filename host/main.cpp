#include "engine_host_window.h"
#include "platform/host_platform.h"

#include "engine/engine_project.h"

#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char** argv) {
    // 1. The console of the parent, or a new one under a debugger.
    if (!host_platform::AttachToParentConsole() && host_platform::IsDebuggerAttached()) {
        host_platform::AttachNewConsole();
    }
    // 2. COM; the result is ignored.
    host_platform::InitializeCom();

    // The engine's scene graph runs on OpenGL (the video output renders with it), fixed before any window.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // The command-line arguments belong to the engine's entry, never to Qt's own option parsing.
    int qtArgc = argc > 0 ? 1 : 0;
    QGuiApplication application(qtArgc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // 3. The engine project of the folder "data" beside the executable.
    engine::EngineProject project = engine::EngineProject::fromDataFolder("data");
    project.entryArguments = host_platform::ArgumentsAsUtf8();

    // 4. and 5. The main window.
    EngineHostWindow window(project);
    if (!window.OpenWindow(QStringLiteral("lumora"), {10, 10}, {1280, 720})) {
        return 1;
    }
    // 6. Excluded from screen capture.
    host_platform::ExcludeFromCapture(reinterpret_cast<void*>(window.NativeHandle()->winId()));
    // 7. Closing the window ends the loop.
    window.SetQuitWhenClosed(true);
    // 8. The message loop.
    const int result = QGuiApplication::exec();
    // 9. and 10.
    host_platform::ReleaseCom();
    window.DestroyHostWindow();
    return result == 0 ? 0 : result;
}
