#pragma once

namespace zentrel_widgets {
class FlavorsConfig;
}

namespace engine {
struct AppContext;
}

namespace lumora {

// The flavour's entry: makes the composition root, fixes the flavour values and the colours, then
// starts the learning application without waiting for it. False when the start-up cannot go on.
bool main(const engine::AppContext& context);
// The same start-up with the given flavour values; the entry gives the compiled-in ones, and only tests
// give others (the app itself cannot be pointed elsewhere at run time).
bool main(const engine::AppContext& context, zentrel_widgets::FlavorsConfig flavour);

} // namespace lumora
