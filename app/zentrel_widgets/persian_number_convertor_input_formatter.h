#pragma once

#include "zentrel_widgets/input_formatter.h"

namespace zentrel_widgets {

// Turns every Persian digit (U+06F0 ... U+06F9) into the ASCII digit of the same value, so screens and
// later filters only ever see ASCII digits. The kit's text field always runs it first.
class PersianNumberConvertorInputFormatter : public zentrel_widgets::InputFormatter {
    Q_OBJECT
    QML_ELEMENT
public:
    using InputFormatter::InputFormatter;

    [[nodiscard]] TextEditValue formatEditUpdate(const TextEditValue& oldValue,
                                                 const TextEditValue& newValue) const override;

    // The filter as a pure function.
    [[nodiscard]] static TextEditValue format(const TextEditValue& oldValue, const TextEditValue& newValue);
    // `text` with each Persian digit replaced; every other character, Arabic-Indic digits included, stays.
    [[nodiscard]] static QString replaceFarsiNumber(const QString& text);
};

} // namespace zentrel_widgets
