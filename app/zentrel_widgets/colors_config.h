#pragma once

namespace zentrel_network {
class TypeRegistry;
}

namespace zentrel_widgets {

// Creates the colour set at start-up.
class ColorsConfig {
public:
    // Fills a new AppColors and registers it; runs once (a second run is a registry error).
    static void generate(zentrel_network::TypeRegistry& registry);
    static void generate();
};

} // namespace zentrel_widgets
