// The Windows implementation of the host platform layer. Qt-free: it is compiled by the mingw-w64 check
// of the test suite as well as by a Windows build.
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

#include "host_platform_win32.h"

#include "../host_platform.h"

#include <windows.h>

#include <dwmapi.h>
#include <objbase.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <io.h>
#include <iostream>

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows texts are UTF-16");

namespace host_platform {

namespace {

constexpr DWORD kImmersiveDarkModeAttribute = 20;  // DWMWA_USE_IMMERSIVE_DARK_MODE
constexpr DWORD kExcludeFromCapture = 0x11;        // WDA_EXCLUDEFROMCAPTURE
constexpr UINT kColorizationColorChanged = 0x0320; // WM_DWMCOLORIZATIONCOLORCHANGED
constexpr WORD kIconResource = 101;

HWND AsWindow(void* nativeWindow) {
    return static_cast<HWND>(nativeWindow);
}

// Points `stream` at the console; when that fails, duplicates standard output's descriptor onto
// `descriptor` so the stream still reaches wherever standard output goes.
void ReopenOnConsole(FILE* stream, int descriptor) {
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stream) != 0) {
        _dup2(_fileno(stdout), descriptor);
    }
}

template <class Function> Function LoadFunction(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    if (module == nullptr) {
        module = LoadLibraryW(library);
    }
    if (module == nullptr) {
        return nullptr;
    }
    // FARPROC is the generic function pointer; going through void(*)() keeps the cast well-defined.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

} // namespace

bool AttachToParentConsole() {
    return AttachConsole(ATTACH_PARENT_PROCESS) != 0;
}

bool IsDebuggerAttached() {
    return IsDebuggerPresent() != 0;
}

void AttachNewConsole() {
    if (AllocConsole() == 0) {
        return;
    }
    ReopenOnConsole(stdout, 1);
    ReopenOnConsole(stderr, 2);
    // Qt writes through the C runtime's streams, which now reach the console; the C++ streams follow.
    std::ios::sync_with_stdio();
}

void PrepareProcessHeap() {}

void InitializeCom() {
    static_cast<void>(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

void ReleaseCom() {
    CoUninitialize();
}

std::string Utf16ToUtf8(const char16_t* text) {
    if (text == nullptr) {
        return {};
    }
    const auto* wide = reinterpret_cast<const wchar_t*>(text);
    // The length with the terminating zero counted, which the result does not hold.
    const int targetLength =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, -1, nullptr, 0, nullptr, nullptr) - 1;
    if (targetLength <= 0) {
        return {};
    }
    const int inputLength = static_cast<int>(std::wcslen(wide));
    std::string result(static_cast<size_t>(targetLength), '\0');
    const int converted = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, inputLength, result.data(),
                                              targetLength, nullptr, nullptr);
    if (converted == 0) {
        return {};
    }
    return result;
}

std::vector<std::string> CommandLineArgumentsAsUtf8(const wchar_t* commandLine) {
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** split = CommandLineToArgvW(commandLine, &count);
    if (split == nullptr) {
        return arguments;
    }
    for (int i = 1; i < count; ++i) {
        arguments.push_back(Utf16ToUtf8(reinterpret_cast<const char16_t*>(split[i])));
    }
    LocalFree(split);
    return arguments;
}

std::vector<std::string> ArgumentsAsUtf8() {
    return CommandLineArgumentsAsUtf8(GetCommandLineW());
}

std::optional<unsigned long> ReadAppsUseLightTheme() {
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status =
        RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (status != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

void SetImmersiveDarkMode(void* nativeWindow, bool dark) {
    const BOOL enable = dark ? TRUE : FALSE;
    static_cast<void>(
        DwmSetWindowAttribute(AsWindow(nativeWindow), kImmersiveDarkModeAttribute, &enable, sizeof(enable)));
}

void ExcludeFromCapture(void* nativeWindow) {
    // Windows versions before 10 2004 refuse the value and leave the window capturable.
    static_cast<void>(SetWindowDisplayAffinity(AsWindow(nativeWindow), kExcludeFromCapture));
}

void ApplyExecutableIcon(void* nativeWindow) {
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIconResource));
    if (icon == nullptr) {
        return;
    }
    SetClassLongPtrW(AsWindow(nativeWindow), GCLP_HICON, reinterpret_cast<LONG_PTR>(icon));
    SendMessageW(AsWindow(nativeWindow), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

unsigned DpiOfMonitorNearest(int x, int y) {
    // Shcore's per-monitor DPI exists from Windows 8.1; the manifest's PerMonitorV2 makes it exact.
    using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const auto getDpiForMonitor =
        LoadFunction<GetDpiForMonitorFunction>(L"Shcore.dll", "GetDpiForMonitor");
    const HMONITOR monitor = MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTONEAREST);
    if (getDpiForMonitor != nullptr && monitor != nullptr) {
        UINT dpiX = 0;
        UINT dpiY = 0;
        if (SUCCEEDED(getDpiForMonitor(monitor, 0 /* MDT_EFFECTIVE_DPI */, &dpiX, &dpiY)) && dpiX > 0) {
            return dpiX;
        }
    }
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) {
        return USER_DEFAULT_SCREEN_DPI;
    }
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<unsigned>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

NativeMessage ClassifyNativeMessage(const void* message) {
    if (message == nullptr) {
        return NativeMessage::Other;
    }
    switch (static_cast<const MSG*>(message)->message) {
    case kColorizationColorChanged:
        return NativeMessage::ColorizationChanged;
    case WM_FONTCHANGE:
        return NativeMessage::FontChanged;
    default:
        return NativeMessage::Other;
    }
}

} // namespace host_platform
