/*
 * Turns Persian digits into ASCII digits within an edit. format copies the new value and passes
 * its text through replaceFarsiNumber. The selection is left untouched, and the old value is never
 * read.
 */
#include "zentrel_widgets/persian_number_convertor_input_formatter.h"

namespace zentrel_widgets {

TextEditValue PersianNumberConvertorInputFormatter::formatEditUpdate(const TextEditValue& oldValue,
                                                                     const TextEditValue& newValue) const {
    return format(oldValue, newValue);
}

TextEditValue PersianNumberConvertorInputFormatter::format(const TextEditValue&,
                                                           const TextEditValue& newValue) {
    if (newValue.text.isEmpty()) {
        return newValue;
    }
    // One UTF-16 unit becomes one: the caret and the selection stay where they are.
    TextEditValue result = newValue;
    result.text = replaceFarsiNumber(newValue.text);
    return result;
}

QString PersianNumberConvertorInputFormatter::replaceFarsiNumber(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        const char16_t unit = c.unicode();
        // The ten Persian digits are contiguous, so the offset from U+06F0 is the digit's value.
        // For example, U+06F5 gives u'0' + 5, which is '5'.
        if (unit >= u'\u06F0' && unit <= u'\u06F9') {
            c = QChar(u'0' + (unit - u'\u06F0'));
        }
    }
    return result;
}

} // namespace zentrel_widgets
