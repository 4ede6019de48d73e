#pragma once

#include <QRgb>

#include <cstdint>
#include <random>

namespace orvanta::cubits::video_player {

// The random values of the watermark. The application has one, seeded from the system's entropy; a test
// gives a fixed seed to get the same values every run.
class RandomSource {
public:
    RandomSource();
    explicit RandomSource(std::uint64_t seed);

    // A uniform whole number from 0 to `max`, both included; 0 when `max` is below 0.
    int randomInt(int max);
    // `min` + u × (`max` − `min`), u uniform in [0, 1).
    double randomDouble(double min, double max);
    // A colour at 40 % opacity (alpha 102) whose red-green-blue value is u × 0xFFFFFF, truncated.
    QRgb randomColor();

private:
    double unit();

    std::mt19937_64 m_engine;
};

} // namespace orvanta::cubits::video_player
