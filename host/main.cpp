#include "engine_host_window.h"
#include "platform/host_platform.h"

#include "engine/engine_project.h"

#include <QGuiApplication>
#include <QWindow>

int main(int argc, char** argv) {
    // 1. The console of the parent, or a new one under a debugger.
    if (!host_platform::AttachToParentConsole() && host_platform::IsDebuggerAttached()) {
        host_platform::AttachNewConsole();
    }
    // 2. COM; the result is ignored.
    host_platform::InitializeCom();

    // The command-line arguments belong to the application's entry, never to Qt's own option parsing:
    // Qt sees the program name only.
    int qtArgc = argc > 0 ? 1 : 0;
    QGuiApplication application(qtArgc, argv);
    // The host ends the loop itself when its window is destroyed.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // 3. The engine project of the folder "data" beside the executable.
    engine::EngineProject project = engine::EngineProject::fromDataFolder("data");
    project.entryArguments = host_platform::ArgumentsAsUtf8();

    // 4. The main window object.
    EngineHostWindow window(project);
    // 5. Opened hidden; it shows with the engine's first frame.
    if (!window.OpenWindow(QStringLiteral("lumora"), {10, 10}, {1280, 720})) {
        return 1; // the window object goes with the scope; COM is not released
    }
    // 6. Excluded from screen capture.
    host_platform::ExcludeFromCapture(reinterpret_cast<void*>(window.NativeHandle()->winId()));
    // 7. Closing the window ends the loop.
    window.SetQuitWhenClosed(true);
    // 8. The message loop. It ends with 0 when the window is closed; the engine ends it with 1 when the
    // application cannot start.
    const int result = QGuiApplication::exec();
    // 9. COM.
    host_platform::ReleaseCom();
    // 10. The window object goes with the scope, before the application object.
    return result;
}
