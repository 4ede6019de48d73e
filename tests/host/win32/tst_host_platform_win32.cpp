// The Windows units' pure helpers and the executable's resources, as a plain Windows console program:
// compiled by the mingw-w64 check and run under Wine. It prints one line per failed case and ends with the
// number of failures as its exit code. Started with the arguments "سلام دنیا", "two words" and "".
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX

#include "platform/host_platform.h"
#include "platform/win32/host_platform_win32.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

int g_failures = 0;

// Each failed case adds one to g_failures and prints one line; main returns that count, so an exit
// code of 0 means every case passed and any other value is the number of failures.
void check(bool passed, const std::string& what) {
    if (!passed) {
        ++g_failures;
        std::printf("FAIL: %s\n", what.c_str());
    }
}

// Each item is quoted and followed by a space, the last one included, so an empty argument shows
// as "" instead of vanishing from the message.
std::string show(const std::vector<std::string>& list) {
    std::string text = "[";
    for (const std::string& item : list) {
        text += "\"" + item + "\" ";
    }
    return text + "]";
}

void utf16ToUtf8() {
    struct Case {
        const char* name;
        std::u16string utf16;
        std::string utf8;
    };
    // Each malformed surrogate case expects the whole result to be empty, not just the bad unit
    // dropped. The astral case is split into two literals so that the "b" is not read as one more
    // hex digit of the escape before it.
    const Case cases[] = {
        {"empty", u"", ""},
        {"ascii", u"--flag", "--flag"},
        {"persian", u"سلام", "سلام"},
        {"astral pair", u"a\U0001F976b",
         "a\xF0\x9F\xA5\xB6"
         "b"},
        {"lone high surrogate", std::u16string(u"a") + char16_t(0xD83E) + u"b", ""},
        {"lone low surrogate", std::u16string(1, char16_t(0xDD76)), ""},
        {"high surrogate at end", std::u16string(u"x") + char16_t(0xD83E), ""},
    };
    for (const Case& c : cases) {
        const std::string result = host_platform::Utf16ToUtf8(c.utf16.c_str());
        check(result == c.utf8, std::string("Utf16ToUtf8 ") + c.name + ": got \"" + result + "\"");
    }
    // A null pointer must give an empty string rather than fail.
    check(host_platform::Utf16ToUtf8(nullptr).empty(), "Utf16ToUtf8 of an absent text");
}

void commandLineSplitting() {
    struct Case {
        const char* name;
        const wchar_t* commandLine;
        std::vector<std::string> arguments;
    };
    // The unpaired surrogate sits inside the first argument only. Its expected result {"", "b"}
    // shows that the bad argument becomes empty while the arguments after it still come through.
    const std::wstring unpaired = std::wstring(L"lumora.exe a") + wchar_t(0xD800) + L" b";
    // The program name is never among the results, quoted or not. Backslashes are taken literally
    // unless a quote follows them. In the fourth-from-last case, four backslashes before a quote
    // give two backslashes, and the quote then opens "x y".
    const Case cases[] = {
        {"program only", L"lumora.exe", {}},
        {"plain", L"lumora.exe a b", {"a", "b"}},
        {"quoted program and argument",
         L"\"C:\\Program Files\\Lumora\\lumora.exe\" \"two words\" x",
         {"two words", "x"}},
        {"escaped quote", L"lumora.exe a\\\"b", {"a\"b"}},
        {"empty argument", L"lumora.exe \"\" last", {"", "last"}},
        {"backslashes before a quote", L"lumora.exe \\\\\\\\\"x y\"", {"\\\\x y"}},
        {"backslashes alone", L"lumora.exe C:\\data\\", {"C:\\data\\"}},
        {"persian", L"lumora.exe سلام", {"سلام"}},
        {"unpaired surrogate", unpaired.c_str(), {"", "b"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> result = host_platform::CommandLineArgumentsAsUtf8(c.commandLine);
        check(result == c.arguments,
              std::string("CommandLineArgumentsAsUtf8 ") + c.name + ": got " + show(result));
    }
}

void ownArguments() {
    // This holds only when the process is started with exactly these three arguments. The empty
    // third one must be kept as an empty string.
    const std::vector<std::string> expected{"سلام دنیا", "two words", ""};
    const std::vector<std::string> result = host_platform::ArgumentsAsUtf8();
    check(result == expected, "ArgumentsAsUtf8 of this process: got " + show(result));
}

void dpiScaling() {
    struct Case {
        int logical;
        unsigned dpi;
        int physical;
    };
    // Each case is logical × dpi / 96. For 1280 at 144 that is 1920. For 10 at 120 it is exactly
    // 12.5, and the case expects 12, so it fixes how exact halves are rounded.
    const Case cases[] = {{10, 96, 10},      {1280, 96, 1280}, {10, 120, 12},     {1280, 120, 1600},
                          {720, 120, 900},   {10, 144, 15},    {1280, 144, 1920}, {720, 144, 1080},
                          {1280, 192, 2560}, {0, 144, 0}};
    for (const Case& c : cases) {
        const int result = host_platform::ScaleToDpi(c.logical, c.dpi);
        check(result == c.physical, "ScaleToDpi(" + std::to_string(c.logical) + ", " + std::to_string(c.dpi) +
                                        "): got " + std::to_string(result));
    }
    // The monitor under Wine varies, so only a lower bound of 96 is checked.
    check(host_platform::DpiOfMonitorNearest(10, 10) >= 96, "DpiOfMonitorNearest gives a DPI");
}

void nativeMessages() {
    struct Case {
        UINT message;
        host_platform::NativeMessage meaning;
    };
    const Case cases[] = {{0x0320, host_platform::NativeMessage::ColorizationChanged},
                          {WM_FONTCHANGE, host_platform::NativeMessage::FontChanged},
                          {WM_SIZE, host_platform::NativeMessage::Other},
                          {WM_SETTINGCHANGE, host_platform::NativeMessage::Other}};
    for (const Case& c : cases) {
        // The MSG is zeroed and only its message field is set, so the classification may depend on
        // nothing else.
        MSG message{};
        message.message = c.message;
        check(host_platform::ClassifyNativeMessage(&message) == c.meaning,
              "ClassifyNativeMessage(" + std::to_string(c.message) + ")");
    }
    // WM_SETTINGCHANGE above and a null MSG here must both fall through to Other.
    check(host_platform::ClassifyNativeMessage(nullptr) == host_platform::NativeMessage::Other,
          "ClassifyNativeMessage of no message");
}

void appsUseLightTheme() {
    const wchar_t* key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
    const wchar_t* value = L"AppsUseLightTheme";
    // Each value is written to the process's own HKCU and then read back, so 0 and 1 must both
    // round-trip as numbers.
    for (DWORD setting : {DWORD(0), DWORD(1)}) {
        RegSetKeyValueW(HKEY_CURRENT_USER, key, value, REG_DWORD, &setting, sizeof(setting));
        const auto read = host_platform::ReadAppsUseLightTheme();
        check(read && *read == setting, "ReadAppsUseLightTheme after writing " + std::to_string(setting));
    }
    // Only a DWORD counts.
    const wchar_t text[] = L"0";
    RegSetKeyValueW(HKEY_CURRENT_USER, key, value, REG_SZ, text, sizeof(text));
    check(!host_platform::ReadAppsUseLightTheme(), "ReadAppsUseLightTheme of a text value");
    // The value is deleted last, which leaves the key as a missing value for the final case.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, key, value);
    check(!host_platform::ReadAppsUseLightTheme(), "ReadAppsUseLightTheme without the value");
}

std::wstring versionString(const std::vector<BYTE>& block, const wchar_t* name) {
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904e4\\") + name;
    void* text = nullptr;
    UINT length = 0;
    // The reported length counts the terminating null, hence length - 1 below. A missing or empty
    // string gives an empty result, which fails the comparison. The path's language and code page
    // must match the Translation entry checked further down.
    if (!VerQueryValueW(block.data(), path.c_str(), &text, &length) || length == 0) {
        return {};
    }
    return std::wstring(static_cast<const wchar_t*>(text), length - 1);
}

void resources() {
    wchar_t self[MAX_PATH];
    // With nullptr this gives the path of the running executable, so the test reads its own
    // resources.
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(self, &handle);
    check(size > 0, "the executable has a version block");
    // Without a version block, every query below would read an empty buffer, so the rest is
    // skipped after the one failure.
    if (size == 0) {
        return;
    }
    std::vector<BYTE> block(size);
    GetFileVersionInfoW(self, 0, size, block.data());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedLength = 0;
    VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedLength);
    // MAKELONG takes the low word first, so MS = (1 << 16) | 2 and LS = (2 << 16) | 122 encode
    // 1.2.2.122. Each check tests fixed for null because the query result is not checked.
    check(fixed && fixed->dwFileVersionMS == MAKELONG(2, 1) && fixed->dwFileVersionLS == MAKELONG(122, 2),
          "file version 1.2.2.122");
    check(fixed && fixed->dwProductVersionMS == MAKELONG(2, 1) &&
              fixed->dwProductVersionLS == MAKELONG(122, 2),
          "product version 1.2.2.122");
    // Only flags that the mask marks as valid count, and none of them may be set.
    check(fixed && fixed->dwFileType == VFT_APP && (fixed->dwFileFlags & fixed->dwFileFlagsMask) == 0,
          "an application without flags");

    struct Text {
        const wchar_t* name;
        const wchar_t* value;
    };
    const Text texts[] = {{L"FileVersion", L"1.2.2+122"},  {L"ProductVersion", L"1.2.2+122"},
                          {L"FileDescription", L"lumora"}, {L"InternalName", L"lumora"},
                          {L"ProductName", L"lumora"},     {L"OriginalFilename", L"lumora.exe"}};
    for (const Text& text : texts) {
        check(versionString(block, text.name) == text.value,
              "version text " + host_platform::Utf16ToUtf8(reinterpret_cast<const char16_t*>(text.name)));
    }
    struct Translation {
        WORD language;
        WORD codePage;
    }* translation = nullptr;
    UINT translationLength = 0;
    VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                   &translationLength);
    // The first translation entry must be language 0x409 with code page 1252 (0x4E4), the same
    // pair as in the StringFileInfo path.
    check(translation && translation->language == 0x409 && translation->codePage == 1252,
          "English (United States), code page 1252");

    check(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(101)) != nullptr, "icon 101 loads");

    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    check(found != nullptr, "the manifest is embedded");
    if (found) {
        // The resource data has no terminating null, so the string is built from its exact size.
        const char* data = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
        const std::string manifest(data, SizeofResource(nullptr, found));
        check(manifest.find("level=\"asInvoker\"") != std::string::npos, "manifest: asInvoker");
        check(manifest.find("uiAccess=\"false\"") != std::string::npos, "manifest: no UI access");
        check(manifest.find(">PerMonitorV2<") != std::string::npos, "manifest: PerMonitorV2");
        check(manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}") != std::string::npos,
              "manifest: Windows 10 and later");
    }
}

} // namespace

int main() {
    utf16ToUtf8();
    commandLineSplitting();
    ownArguments();
    dpiScaling();
    nativeMessages();
    appsUseLightTheme();
    resources();
    // The total is printed as well as returned, so a run under Wine shows the count even where the
    // exit code is lost.
    std::printf("%d failures\n", g_failures);
    return g_failures;
}
