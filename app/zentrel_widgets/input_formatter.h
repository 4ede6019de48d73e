#pragma once

#include "zentrel_widgets/text_edit_value.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zentrel_widgets {

// An input filter of the kit's text field: given the value before and the value after an edit, it
// gives the value the field keeps. It holds no state of its own.
class InputFormatter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("InputFormatter is the base of the kit's input filters")
public:
    using QObject::QObject;

    [[nodiscard]] virtual TextEditValue formatEditUpdate(const TextEditValue& oldValue,
                                                         const TextEditValue& newValue) const = 0;
};

} // namespace zentrel_widgets
