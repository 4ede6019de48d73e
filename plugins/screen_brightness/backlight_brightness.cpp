/*
 * Sets a screen backlight through sysfs-style files. The constructor scans the folders under root
 * and keeps the best-ranked one that has a positive max_brightness and a readable, writable
 * brightness file, then watches its level files. Levels are decimal text, mapped to 0..1 by
 * dividing by the maximum. The first change records the old level so reset can restore it, and
 * file notifications emit only values that differ from the last one reported.
 */
#include "backlight_brightness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Missing files, non-numeric text and negative values all give nothing.
std::optional<long> readNumber(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    bool ok = false;
    const long value = file.readAll().trimmed().toLong(&ok);
    if (!ok || value < 0) {
        return std::nullopt;
    }
    return value;
}

// The kernel's advice: a firmware interface over a platform one over direct register access.
int preference(const QString& device) {
    QFile file(device + QStringLiteral("/type"));
    const QByteArray type = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    if (type == "firmware") {
        return 0;
    }
    if (type == "platform") {
        return 1;
    }
    return 2;
}

} // namespace

BacklightBrightness::BacklightBrightness(const QString& root, QObject* parent)
    : BrightnessService(parent) {
    // 3 ranks below anything preference returns, so the first usable device always wins. Only a
    // strictly better rank replaces it, so ties keep the earlier name in sorted order.
    int best = 3;
    const QDir folder(root);
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString device = folder.filePath(name);
        const auto maximum = readNumber(device + QStringLiteral("/max_brightness"));
        const QFileInfo level(device + QStringLiteral("/brightness"));
        if (!maximum || *maximum <= 0 || !level.isFile() || !level.isWritable() ||
            !readNumber(level.filePath())) {
            continue;
        }
        const int rank = preference(device);
        if (rank < best) {
            best = rank;
            m_device = device;
            m_maximum = *maximum;
        }
    }
    if (m_device.isEmpty()) {
        return;
    }
    // The kernel notifies a change on "actual_brightness" (inotify sees it as a modification); a plain
    // folder of the same layout changes "brightness" itself.
    m_reported = brightness();
    for (const char* name : {"/actual_brightness", "/brightness"}) {
        const QString path = m_device + QLatin1String(name);
        if (QFileInfo::exists(path)) {
            m_watcher.addPath(path);
        }
    }
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &BacklightBrightness::levelChanged);
}

void BacklightBrightness::levelChanged() {
    const std::optional<double> now = brightness();
    if (now && now != m_reported) {
        m_reported = now;
        emit brightnessChanged(*now);
    }
}

std::optional<long> BacklightBrightness::readLevel() const {
    if (m_device.isEmpty()) {
        return std::nullopt;
    }
    return readNumber(m_device + QStringLiteral("/brightness"));
}

bool BacklightBrightness::writeLevel(long level) {
    QFile file(m_device + QStringLiteral("/brightness"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const QByteArray text = QByteArray::number(qint64(level)) + '\n';
    return file.write(text) == text.size() && file.flush();
}

std::optional<double> BacklightBrightness::brightness() const {
    const auto level = readLevel();
    if (!level) {
        return std::nullopt;
    }
    // E.g. level 120 of maximum 255 gives about 0.47; the clamp caps a level above the maximum at
    // 1.
    return std::clamp(double(*level) / double(m_maximum), 0.0, 1.0);
}

bool BacklightBrightness::setBrightness(double value) {
    if (m_device.isEmpty() || !std::isfinite(value)) {
        return false;
    }
    const auto current = readLevel();
    if (!current) {
        return false;
    }
    // Only the first change is recorded, so reset after several changes returns to the level
    // before all of them.
    if (!m_original) {
        m_original = current;
    }
    // E.g. 0.5 with maximum 255 writes lround(127.5) = 128.
    return writeLevel(std::lround(std::clamp(value, 0.0, 1.0) * double(m_maximum)));
}

void BacklightBrightness::reset() {
    // When the write fails the original is kept, so a later reset tries again.
    if (m_original && writeLevel(*m_original)) {
        m_original.reset();
    }
}
