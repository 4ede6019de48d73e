#pragma once

#include "engine/services/volume_service.h"

#include <memory>
#include <optional>

// The system volume through the desktop's sound server (PulseAudio, or PipeWire speaking its protocol):
// the volume of the default output, followed through the server's change reports. The connection is made
// on the first read and kept; where no server answers the volume stays unknown, without a word.
class PulseVolume final : public engine::VolumeService {
    Q_OBJECT
public:
    explicit PulseVolume(QObject* parent);
    ~PulseVolume() override;

    [[nodiscard]] std::optional<double> volume() override;

private:
    struct Connection;

    // On this object's thread.
    void report(double volume);

    std::unique_ptr<Connection> m_connection;
    std::optional<double> m_volume;
};
