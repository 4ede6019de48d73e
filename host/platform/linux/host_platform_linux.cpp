#include "../host_platform.h"

#include <malloc.h>

#include <fstream>
#include <iterator>
#include <sstream>

// Linux has no console to attach, no COM, no registry theme value, no capture exclusion and no executable
// icon resource: those calls do nothing. The command line is read again from the process itself, as on
// Windows.
namespace host_platform {

namespace {

// The heap arenas all threads share (glibc's default is eight per core).
constexpr int kHeapArenas = 2;
// Blocks from this size up are mapped from the system on their own (glibc's default, which it would
// otherwise raise as large blocks are freed).
constexpr int kMappedBlockBytes = 128 * 1024;

bool IsValidUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        char32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size()) {
            return false;
        }
        for (size_t k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (d & 0x3F);
        }
        const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (code < minimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

} // namespace

bool AttachToParentConsole() {
    // A Linux process already writes to the terminal it was started from.
    return true;
}

bool IsDebuggerAttached() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("TracerPid:", 0) == 0) {
            std::istringstream value(line.substr(10));
            int pid = 0;
            value >> pid;
            return pid != 0;
        }
    }
    return false;
}

void AttachNewConsole() {}
void PrepareProcessHeap() {
    // glibc gives each thread that allocates a heap (arena) of its own, up to eight per core, and keeps
    // what a thread freed in it after the thread has gone. Every video starts a player with threads of
    // its own that decode into large buffers, so closing videos would leave more and more memory in dead
    // threads' arenas. Few arenas are shared by all threads, and large blocks always come straight from
    // the system and go back when freed (the threshold no longer rises after the first such block).
    mallopt(M_ARENA_MAX, kHeapArenas);
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
}

void InitializeCom() {}
void ReleaseCom() {}

std::vector<std::string> ArgumentsAsUtf8() {
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    if (!cmdline) {
        return {};
    }
    const std::string all((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\0', start);
        if (end == std::string::npos) {
            end = all.size();
        }
        arguments.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    if (!arguments.empty()) {
        arguments.erase(arguments.begin()); // the program name
    }
    // As with an unpaired surrogate on Windows, an argument that is not valid text becomes the empty text.
    for (std::string& argument : arguments) {
        if (!IsValidUtf8(argument)) {
            argument.clear();
        }
    }
    return arguments;
}

std::optional<unsigned long> ReadAppsUseLightTheme() {
    return std::nullopt;
}

void SetImmersiveDarkMode(void*, bool) {}
void ExcludeFromCapture(void*) {}
void ApplyExecutableIcon(void*) {}

unsigned DpiOfMonitorNearest(int, int) {
    // Qt scales the window to the screen itself on X11 and Wayland.
    return 96;
}

NativeMessage ClassifyNativeMessage(const void*) {
    // X11 and Wayland events reach the host as Qt events instead.
    return NativeMessage::Other;
}

} // namespace host_platform
