#pragma once

#include <QString>

#include <string>

namespace engine {

// Loads the shared library at `absolutePath` and gives the address of `symbol`, or nullptr when the path
// is not absolute, the file cannot be loaded or the symbol is missing. Only that exact file is ever
// opened: there is no search path, no name completion and nothing taken from the environment. A loaded
// library stays loaded for the life of the process, since the types it registers stay referenced.
void* loadLibrarySymbol(const QString& absolutePath, const std::string& symbol);

} // namespace engine
