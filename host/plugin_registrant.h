#pragma once

namespace engine {
class Engine;
}

// Registers the ten native plug-ins with the engine, in their fixed order.
void RegisterAllPlugins(engine::Engine* engine);
