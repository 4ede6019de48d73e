#include "engine_host_window.h"
#include "platform/host_platform.h"

#include "engine/engine_project.h"

#include <QGuiApplication>
#include <QWindow>

int main(int argc, char** argv) {
    // Before anything starts a thread.
    host_platform::PrepareProcessHeap();
    // Attach to the parent's console, or open a new one under a debugger.
    if (!host_platform::AttachToParentConsole() && host_platform::IsDebuggerAttached()) {
        host_platform::AttachNewConsole();
    }
    // Initialise COM; the result is ignored.
    host_platform::InitializeCom();

    // The command-line arguments belong to the application's entry, never to Qt's own option parsing:
    // Qt sees the program name only.
    int qtArgc = argc > 0 ? 1 : 0;
    QGuiApplication application(qtArgc, argv);
    // The host ends the loop itself when its window is destroyed.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // Describe the engine project: the folder "data" beside the executable and the arguments.
    engine::EngineProject project = engine::EngineProject::fromDataFolder("data");
    project.entryArguments = host_platform::ArgumentsAsUtf8();

    // Make the main window object.
    EngineHostWindow window(project);
    // Open it hidden; it shows with the engine's first frame.
    if (!window.OpenWindow(QStringLiteral("lumora"), {10, 10}, {1280, 720})) {
        return 1; // the window object goes with the scope; COM is not released
    }
    // Exclude it from screen capture.
    host_platform::ExcludeFromCapture(reinterpret_cast<void*>(window.NativeHandle()->winId()));
    // Let closing the window end the loop.
    window.SetQuitWhenClosed(true);
    // Run the message loop. It ends with 0 when the window is closed; the engine ends it with 1 when the
    // application cannot start.
    const int result = QGuiApplication::exec();
    // Release COM.
    host_platform::ReleaseCom();
    // The window object goes with the scope, before the application object.
    return result;
}
