#pragma once

#include "endpoint_volume_win32.h"

#include "engine/services/volume_service.h"

#include <memory>
#include <optional>

// The system volume on Windows: the default output device's endpoint volume, followed through its change
// reports. Reached on the first read; without a device the volume stays unknown, without a word.
class EndpointVolumeService final : public engine::VolumeService {
    Q_OBJECT
public:
    explicit EndpointVolumeService(QObject* parent);
    ~EndpointVolumeService() override;

    [[nodiscard]] std::optional<double> volume() override;

private:
    void report(double volume);

    std::unique_ptr<screen_brightness::win32::EndpointVolume> m_endpoint;
    bool m_started = false;
    std::optional<double> m_volume;
};
