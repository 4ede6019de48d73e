#pragma once

// What every fuzz target shares: a property that fails stops the fuzzer on the input (the replay test
// reports it instead), and a reader that takes typed values off the front of the input.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace fuzz {

// A property of a reader that did not hold on an input.
class CheckFailure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void fail(const std::string& what);

inline void check(bool holds, const char* what) {
    if (!holds) {
        fail(what);
    }
}

// Takes values off the front of the input; past its end every value is zero or empty.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size) {}

    std::uint8_t byte();
    std::uint16_t u16();
    std::int32_t i32();
    std::int64_t i64();
    double f64();
    // Up to `count` bytes.
    QByteArray bytes(std::size_t count);
    // A run whose length is the next byte.
    QByteArray shortBytes() { return bytes(byte()); }
    // Everything that is left.
    QByteArray rest() { return bytes(m_size - m_pos); }
    // The rest as UTF-16 code units, so that lone surrogates and every other code unit can occur.
    QString restAsUtf16();
    [[nodiscard]] bool atEnd() const { return m_pos >= m_size; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

} // namespace fuzz
