#pragma once

// The host's calls into the operating system. This header and the Windows implementation are Qt-free, so
// the Windows units compile with the mingw-w64 toolchain; on Linux most calls have no equivalent and do
// nothing (see the README).

#include <optional>
#include <string>
#include <vector>

namespace host_platform {

// Attaches to the console of the parent process; false when there is none to attach to.
bool AttachToParentConsole();
// Whether a debugger is attached to this process.
bool IsDebuggerAttached();
// Opens a new console for the process and points standard output and standard error at it.
void AttachNewConsole();

// Sets the process's heap up for a long run of videos, before any other thread exists: memory that the
// threads of a closed player freed goes back to the system instead of staying in their heaps. Windows'
// heap needs nothing.
void PrepareProcessHeap();

// COM for this thread, as a single-threaded apartment; results are ignored.
void InitializeCom();
void ReleaseCom();

// The process's command-line arguments after the program name, as UTF-8 texts, in order.
std::vector<std::string> ArgumentsAsUtf8();
// One UTF-16 text as UTF-8. An absent text, an empty one and one that is not valid UTF-16 (an unpaired
// surrogate) give the empty text.
std::string Utf16ToUtf8(const char16_t* text);

// The DWORD "AppsUseLightTheme" of the current user's personalisation settings; nothing when unreadable.
std::optional<unsigned long> ReadAppsUseLightTheme();
// Dark title bar for the native window when `dark`.
void SetImmersiveDarkMode(void* nativeWindow, bool dark);
// Excludes the window from screen capture (display affinity 0x11); the result is ignored.
void ExcludeFromCapture(void* nativeWindow);
// Gives the native window the executable's icon (resource 101) where the platform has one.
void ApplyExecutableIcon(void* nativeWindow);

// The DPI of the monitor nearest to the point (x, y) of the virtual desktop, in physical pixels.
unsigned DpiOfMonitorNearest(int x, int y);
// Logical (96 DPI) pixels to physical ones, truncated towards zero.
int ScaleToDpi(int logical, unsigned dpi);

// What a native window message (a MSG on Windows) means to the host.
enum class NativeMessage { Other, ColorizationChanged, FontChanged };
NativeMessage ClassifyNativeMessage(const void* message);

} // namespace host_platform
