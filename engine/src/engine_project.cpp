/*
 * Derives a project's asset folder, ICU data file and application library from fixed names inside
 * one data folder.
 */
#include "engine/engine_project.h"

namespace engine {

EngineProject EngineProject::fromDataFolder(const std::string& dataFolder) {
    EngineProject project;
    project.assetsPath = dataFolder + "/assets";
    project.icuDataPath = dataFolder + "/icudtl.dat";
    project.applicationLibraryPath = dataFolder + "/app.so";
    return project;
}

} // namespace engine
