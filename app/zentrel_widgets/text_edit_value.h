#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zentrel_widgets {

// A text field's text with its selection (the caret when both ends are equal): what an input filter
// reads before and after an edit and gives back.
struct TextEditValue {
    Q_GADGET
    QML_VALUE_TYPE(textEditValue)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int selectionStart MEMBER selectionStart)
    Q_PROPERTY(int selectionEnd MEMBER selectionEnd)
public:
    QString text;
    int selectionStart = 0;
    int selectionEnd = 0;

    friend bool operator==(const TextEditValue&, const TextEditValue&) = default;
};

} // namespace zentrel_widgets
