/*
 * Removes from a text every embedding and override control and every isolate without a partner,
 * keeping all other characters in order; one pass marks what stays, a second copies it out.
 */
#include "zentrel_network/wire/bidi_text.h"

#include <algorithm>
#include <vector>

namespace zentrel_network::wire {

QString withBalancedBidi(QStringView text) {
    // A text without any direction control is returned as it is, with no mark table built.
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return isBidiControl(c.unicode()); })) {
        return text.toString();
    }
    constexpr char16_t popIsolate = 0x2069;
    // Which characters stay; an isolate is known to be closed only at its end, so this is decided first.
    std::vector<bool> keep(std::size_t(text.size()), true);
    std::vector<qsizetype> open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x202a && c <= 0x202e) {
            keep[std::size_t(i)] = false;
        } else if (c >= 0x2066 && c <= 0x2068) {
            open.push_back(i);
        } else if (c == popIsolate) {
            // A pop with no isolate open has no partner, so it goes.
            if (open.empty()) {
                keep[std::size_t(i)] = false;
            } else {
                open.pop_back();
            }
        }
    }
    // Openers still unmatched at the end go; in "a", U+2066, "b", U+2066, "c", U+2069 the pop
    // closes the second opener, so only the first is dropped.
    for (qsizetype i : open) {
        keep[std::size_t(i)] = false;
    }
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (keep[std::size_t(i)]) {
            out += text[i];
        }
    }
    return out;
}

} // namespace zentrel_network::wire
