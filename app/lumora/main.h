#pragma once

namespace engine {
struct AppContext;
}

namespace lumora {

// The flavour's entry: makes the composition root, fixes the flavour values and the colours, then
// starts the learning application without waiting for it. False when the start-up cannot go on.
bool main(const engine::AppContext& context);

} // namespace lumora
