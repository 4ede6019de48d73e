#pragma once

#include <QString>
#include <QStringView>

namespace zentrel_network::wire {

// The explicit direction controls a text may carry: embeddings, overrides and their end (U+202A to
// U+202E), and isolates (U+2066 to U+2068, closed by U+2069).
[[nodiscard]] constexpr bool isBidiControl(char32_t c) {
    return (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

// A text from outside as it may be drawn: without embeddings and overrides, which can make one name
// read as another (U+202E before "exe.txt" draws it as "txt.exe"), and with only the isolates that open
// and close in pairs, so that nothing in it reorders what the screen sets beside it. Everything else
// stays.
[[nodiscard]] QString withBalancedBidi(QStringView text);

} // namespace zentrel_network::wire
