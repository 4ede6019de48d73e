#pragma once

#include "engine/export.h"

#include <QObject>

#include <optional>

namespace engine {

// The screen's brightness, where the platform offers one, and its change reports.
class ENGINE_EXPORT BrightnessService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* serviceId = "engine.BrightnessService";
    using QObject::QObject;

    // Whether the platform offers a brightness to read and set.
    [[nodiscard]] virtual bool isAvailable() const = 0;
    // From 0 to 1; nothing when unavailable.
    [[nodiscard]] virtual std::optional<double> brightness() const = 0;
    // From 0 to 1; false when unavailable or refused.
    virtual bool setBrightness(double value) = 0;
    // Gives the platform's own setting back.
    virtual void reset() = 0;

signals:
    // The brightness changed, here or elsewhere (a key, the desktop), from 0 to 1.
    void brightnessChanged(double brightness);
};

} // namespace engine
