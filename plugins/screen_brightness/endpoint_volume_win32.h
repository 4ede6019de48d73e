#pragma once

// Windows only, and free of Qt so the Windows check compiles it on its own.

#include <functional>
#include <memory>
#include <optional>

namespace screen_brightness::win32 {

// The master volume of the default output device, through the Core Audio endpoint volume, and its
// change reports.
class EndpointVolume {
public:
    // `changed` runs on a thread of the audio service with each new volume, from 0 to 1; never once this
    // object's destructor has begun.
    explicit EndpointVolume(std::function<void(double)> changed);
    ~EndpointVolume();
    EndpointVolume(const EndpointVolume&) = delete;
    EndpointVolume& operator=(const EndpointVolume&) = delete;

    // Reaches the default output device and starts following its volume; false when there is none.
    [[nodiscard]] bool start();
    // From 0 to 1; nothing without a device.
    [[nodiscard]] std::optional<double> volume() const;

private:
    struct State;
    std::function<void(double)> m_changed;
    std::unique_ptr<State> m_state;
};

} // namespace screen_brightness::win32
