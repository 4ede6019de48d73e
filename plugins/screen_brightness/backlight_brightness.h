#pragma once

#include "engine/services/brightness_service.h"

#include <QFileSystemWatcher>
#include <QString>

#include <optional>

// The screen's brightness through the kernel's backlight class: a device under `root` (normally
// /sys/class/backlight) whose brightness this user may write. Where there is none (a desktop monitor, a
// virtual display, no permission) the service says it is unavailable and changes nothing. Changes made
// elsewhere (a key, the desktop) are reported: the kernel signals them on the device's files.
class BacklightBrightness final : public engine::BrightnessService {
    Q_OBJECT
public:
    BacklightBrightness(const QString& root, QObject* parent);

    [[nodiscard]] bool isAvailable() const override { return !m_device.isEmpty(); }
    [[nodiscard]] std::optional<double> brightness() const override;
    bool setBrightness(double value) override;
    void reset() override;

private:
    [[nodiscard]] std::optional<long> readLevel() const;
    bool writeLevel(long level);
    void levelChanged();

    QString m_device; // the device's folder; empty when unavailable
    long m_maximum = 0;
    std::optional<long> m_original; // the level before the first change
    std::optional<double> m_reported;
    QFileSystemWatcher m_watcher;
};
