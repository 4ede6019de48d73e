#pragma once

#include "zentrel_widgets/input_formatter.h"

namespace zentrel_widgets {

// A digits-only filter. With `noLeadingZero` on, a text may not begin with "00", and a leading "0"
// followed by another digit gives way to that digit (typing "0" then "5" leaves "5").
class NumbersInputFormatter : public zentrel_widgets::InputFormatter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool noLeadingZero READ noLeadingZero WRITE setNoLeadingZero NOTIFY noLeadingZeroChanged)
public:
    using InputFormatter::InputFormatter;

    [[nodiscard]] bool noLeadingZero() const { return m_noLeadingZero; }
    void setNoLeadingZero(bool on);

    [[nodiscard]] TextEditValue formatEditUpdate(const TextEditValue& oldValue,
                                                 const TextEditValue& newValue) const override;

    // The filter as a pure function. The new text is refused (the old value stays) when any of its
    // characters is not an ASCII digit, so pasted text cannot slip a letter past the filter.
    [[nodiscard]] static TextEditValue format(const TextEditValue& oldValue, const TextEditValue& newValue,
                                              bool noLeadingZero);

signals:
    void noLeadingZeroChanged();

private:
    bool m_noLeadingZero = false;
};

} // namespace zentrel_widgets
