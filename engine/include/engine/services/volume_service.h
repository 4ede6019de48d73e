#pragma once

#include "engine/export.h"

#include <QObject>

#include <optional>

namespace engine {

// The system's output volume, where the desktop's mixer offers one.
class ENGINE_EXPORT VolumeService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* serviceId = "engine.VolumeService";
    using QObject::QObject;

    // From 0 to 1; nothing while no mixer has answered, and for good when none answers. The first call
    // starts listening to the mixer: its value then comes as a change report, as every later change does.
    [[nodiscard]] virtual std::optional<double> volume() = 0;

signals:
    void volumeChanged(double volume);
};

} // namespace engine
