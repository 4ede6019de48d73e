#pragma once

#include "engine/export.h"

#include <string>
#include <vector>

namespace engine {

// What the host hands the engine. The paths are relative; the engine resolves them against the folder
// that holds the executable, never against the working directory.
struct ENGINE_EXPORT EngineProject {
    std::string assetsPath;             // the asset folder
    std::string icuDataPath;            // kept for the Windows engine; Qt carries its own ICU
    std::string applicationLibraryPath; // the application library
    std::string entryPoint;             // empty: the library's default entry
    std::vector<std::string> entryArguments;

    // The project of the folder `dataFolder` beside the executable.
    static EngineProject fromDataFolder(const std::string& dataFolder);
};

// The symbol the engine calls when the project names no entry point.
inline constexpr const char* kDefaultEntryPoint = "lumora_app_entry";

} // namespace engine
