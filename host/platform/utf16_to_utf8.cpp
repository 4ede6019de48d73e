#include "host_platform.h"

// The conversion for platforms without the Windows call, with the same rule as the Windows call
// (WC_ERR_INVALID_CHARS): an unpaired surrogate makes the whole text invalid, and an invalid text gives the
// empty text.
namespace host_platform {

std::string Utf16ToUtf8(const char16_t* text) {
    if (text == nullptr) {
        return {};
    }
    std::string out;
    for (const char16_t* p = text; *p != 0; ++p) {
        char32_t code = *p;
        if (code >= 0xD800 && code <= 0xDBFF) {
            const char16_t low = p[1];
            if (low < 0xDC00 || low > 0xDFFF) {
                return {};
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            ++p;
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return {};
        }
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

} // namespace host_platform
