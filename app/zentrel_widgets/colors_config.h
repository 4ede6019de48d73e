#pragma once

namespace zentrel {
class TypeRegistry;
}

// Creates the colour set at start-up.
class ColorsConfig {
public:
    // Fills a new AppColors and registers it; runs once (a second run is a registry error).
    static void generate(zentrel::TypeRegistry& registry);
    static void generate();
};
