/*
 * Draws every value from one 64-bit Mersenne Twister; the application's instance is made on its
 * first request and kept for later calls.
 */
#include "orvanta/cubits/video_player/random_source.h"

#include "app_services/app_services.h"

namespace orvanta::cubits::video_player {

RandomSource::RandomSource()
    : m_engine(std::random_device{}()) {}

RandomSource::RandomSource(std::uint64_t seed)
    : m_engine(seed) {}

double RandomSource::unit() {
    // 53 random bits: every value in [0, 1) a double can hold at that spacing, never 1.
    return double(m_engine() >> 11) * 0x1.0p-53;
}

int RandomSource::randomInt(int max) {
    if (max <= 0) {
        return 0;
    }
    // Both bounds are included, so a `max` of 2 yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(0, max)(m_engine);
}

double RandomSource::randomDouble(double min, double max) {
    return min + unit() * (max - min);
}

QRgb RandomSource::randomColor() {
    // unit() stays below 1, so the product stays below 0xFFFFFF; the alpha goes into the top byte.
    const auto rgb = static_cast<QRgb>(unit() * 16777215.0);
    return (QRgb(102) << 24) | (rgb & 0xFFFFFFu);
}

} // namespace orvanta::cubits::video_player

orvanta::cubits::video_player::RandomSource& app_services::AppServices::randomSource() {
    if (!m_randomSource) {
        m_randomSource = std::make_shared<orvanta::cubits::video_player::RandomSource>();
    }
    return *m_randomSource;
}
