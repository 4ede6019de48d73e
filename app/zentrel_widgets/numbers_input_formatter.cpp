/*
 * Implements the digits-only filter. formatEditUpdate hands the current noLeadingZero setting to
 * the static format, which judges the new text alone and gives back one of three results: the new
 * value as it is, the old value unchanged, or the text collapsed to its second digit.
 */
#include "zentrel_widgets/numbers_input_formatter.h"

#include <algorithm>

namespace zentrel_widgets {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

void NumbersInputFormatter::setNoLeadingZero(bool on) {
    if (m_noLeadingZero == on) {
        return;
    }
    m_noLeadingZero = on;
    emit noLeadingZeroChanged();
}

TextEditValue NumbersInputFormatter::formatEditUpdate(const TextEditValue& oldValue,
                                                      const TextEditValue& newValue) const {
    return format(oldValue, newValue, m_noLeadingZero);
}

TextEditValue NumbersInputFormatter::format(const TextEditValue& oldValue, const TextEditValue& newValue,
                                            bool noLeadingZero) {
    const QString& text = newValue.text;
    if (text.isEmpty()) {
        return newValue;
    }
    // With noLeadingZero on, "00" keeps the old value and "05" becomes "5". The old selection is
    // clamped into 0..1 so that it fits the one-character text. "0a" falls through to the digit
    // check below and is refused there.
    if (noLeadingZero && text.size() >= 2 && text.at(0) == u'0') {
        if (text.at(1) == u'0') {
            return oldValue;
        }
        if (text.at(1) >= u'1' && text.at(1) <= u'9') {
            TextEditValue result{QString(text.at(1)), oldValue.selectionStart, oldValue.selectionEnd};
            result.selectionStart = std::clamp(result.selectionStart, 0, 1);
            result.selectionEnd = std::clamp(result.selectionEnd, 0, 1);
            return result;
        }
    }
    // One character that is not an ASCII digit, a Persian digit included, refuses the whole edit.
    return std::all_of(text.begin(), text.end(), isAsciiDigit) ? newValue : oldValue;
}

} // namespace zentrel_widgets
