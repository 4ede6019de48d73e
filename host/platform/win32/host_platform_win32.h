#pragma once

// Windows-only helpers of the host platform layer, beside host_platform.h. Qt-free.

#include <string>
#include <vector>

namespace host_platform {

// Splits a command line by the Windows rules and converts every argument after the program name to
// UTF-8, in order (ArgumentsAsUtf8 on the process's own command line). Empty when it cannot be split.
std::vector<std::string> CommandLineArgumentsAsUtf8(const wchar_t* commandLine);

} // namespace host_platform
