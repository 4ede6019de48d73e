/*
 * Reads little-endian integers and floats byte by byte from the fuzz input, giving zero past its
 * end, and turns a failed property into a CheckFailure that the fuzz entry or the replay test
 * catches.
 */
#include "check.h"

#include <cstring>

namespace fuzz {

void fail(const std::string& what) {
    throw CheckFailure(what);
}

std::uint8_t Input::byte() {
    return m_pos < m_size ? m_data[m_pos++] : 0;
}

std::uint16_t Input::u16() {
    return std::uint16_t(byte() | (byte() << 8));
}

// Little-endian: bytes 01 00 00 80 give 0x80000001, which the cast makes negative.
std::int32_t Input::i32() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= std::uint32_t(byte()) << (8 * i);
    }
    return std::int32_t(value);
}

std::int64_t Input::i64() {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) {
        value |= std::uint64_t(byte()) << (8 * i);
    }
    return std::int64_t(value);
}

double Input::f64() {
    const std::int64_t bits = i64();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QByteArray Input::bytes(std::size_t count) {
    // The inner min keeps the subtraction from wrapping when m_pos is past m_size; with 3 bytes
    // left, bytes(10) takes 3.
    const std::size_t taken = std::min(count, m_size - std::min(m_pos, m_size));
    QByteArray out(reinterpret_cast<const char*>(m_data + m_pos), qsizetype(taken));
    m_pos += taken;
    return out;
}

QString Input::restAsUtf16() {
    QString out;
    // Stops with fewer than two bytes left, so an odd trailing byte is dropped; m_pos is then set
    // to the end.
    while (m_pos + 1 < m_size) {
        out += QChar(u16());
    }
    m_pos = m_size;
    return out;
}

} // namespace fuzz
