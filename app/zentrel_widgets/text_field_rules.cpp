/*
 * Works out a text field's looks and filters its input. The setters feed a single looksChanged
 * signal, from which the derived colours, sizes and error line are read; an optional
 * InputDecoration replaces the kit's default colours. Once an input item is set, the class listens
 * to its signals by name and keeps m_accepted, the last text and selection that passed the
 * filters. runFilters checks each user edit against m_accepted: the Persian digit conversion runs
 * first, then the listed formatters in order. The result is written back to the item, and edited
 * is emitted when the accepted text changed. Text under input-method composition is left alone
 * until composition ends.
 */
#include "zentrel_widgets/text_field_rules.h"

#include "zentrel_widgets/kit_colors.h"
#include "zentrel_widgets/persian_number_convertor_input_formatter.h"

#include <QMetaObject>
#include <QQuickItem>

#include <cmath>

namespace zentrel_widgets {

namespace {

constexpr qreal defaultLabelFontSize = 15;

// An invalid or null QVariant counts as no text, so an unset error shows no error line. Any other
// value is read through toString.
QString presentText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return {};
    }
    return value.toString();
}

} // namespace

// Each setter returns early on an equal value, so looksChanged fires only on a real change. Every
// derived look property depends on that one signal.
void TextFieldRules::setErrorText(const QVariant& text) {
    if (m_errorText == text) {
        return;
    }
    m_errorText = text;
    emit looksChanged();
}

void TextFieldRules::setFocused(bool focused) {
    if (m_focused == focused) {
        return;
    }
    m_focused = focused;
    emit looksChanged();
}

void TextFieldRules::setEmpty(bool empty) {
    if (m_empty == empty) {
        return;
    }
    m_empty = empty;
    emit looksChanged();
}

void TextFieldRules::setDecoration(InputDecoration* decoration) {
    if (m_decoration == decoration) {
        return;
    }
    // The old decoration's connection is dropped first, so a decoration that has been replaced no
    // longer triggers looksChanged. A null decoration leaves no connection.
    disconnect(m_decorationConnection);
    m_decoration = decoration;
    if (decoration) {
        m_decorationConnection =
            connect(decoration, &InputDecoration::changed, this, &TextFieldRules::looksChanged);
    }
    emit looksChanged();
}

QQmlListProperty<InputFormatter> TextFieldRules::inputFormatters() {
    // There is no data pointer: the four callbacks reach the formatter list through the list's
    // object, cast back to TextFieldRules.
    return {this, nullptr, &appendFormatter, &formatterCount, &formatterAt, &clearFormatters};
}

void TextFieldRules::appendFormatter(QQmlListProperty<InputFormatter>* list, InputFormatter* formatter) {
    static_cast<TextFieldRules*>(list->object)->m_formatters.append(formatter);
}

qsizetype TextFieldRules::formatterCount(QQmlListProperty<InputFormatter>* list) {
    return static_cast<TextFieldRules*>(list->object)->m_formatters.size();
}

InputFormatter* TextFieldRules::formatterAt(QQmlListProperty<InputFormatter>* list, qsizetype index) {
    // value() gives a null formatter for an index outside the list instead of failing.
    return static_cast<TextFieldRules*>(list->object)->m_formatters.value(index);
}

void TextFieldRules::clearFormatters(QQmlListProperty<InputFormatter>* list) {
    static_cast<TextFieldRules*>(list->object)->m_formatters.clear();
}

bool TextFieldRules::hasError() const {
    return !presentText(m_errorText).isEmpty();
}

QString TextFieldRules::errorLineText() const {
    return presentText(m_errorText);
}

QColor TextFieldRules::errorLineColor() const {
    return QColor::fromRgba(kit_colors::errorBorder);
}

QColor TextFieldRules::labelColor() const {
    // A label that is not floating always uses the plain label colour. Once it floats, an error
    // outranks focus.
    if (!labelFloating()) {
        return QColor::fromRgba(kit_colors::fieldLabel);
    }
    if (hasError()) {
        return QColor::fromRgba(kit_colors::errorBorder);
    }
    return m_focused ? QColor::fromRgba(kit_colors::primary) : QColor::fromRgba(kit_colors::fieldLabel);
}

qreal TextFieldRules::labelFontSize() const {
    // A decoration font size that is NaN, zero or negative falls back to the default of 15.
    if (!m_decoration || std::isnan(m_decoration->labelFontSize()) || m_decoration->labelFontSize() <= 0) {
        return defaultLabelFontSize;
    }
    return m_decoration->labelFontSize();
}

QColor TextFieldRules::borderColor() const {
    // An unoutlined decoration hides the border completely (transparent colour, zero width),
    // whatever the error or focus state. Otherwise an error beats focus, and focus beats the
    // resting colour. Each colour comes from the decoration when there is one, else from the kit's
    // colours.
    if (m_decoration && !m_decoration->outlined()) {
        return Qt::transparent;
    }
    if (hasError()) {
        return m_decoration ? m_decoration->errorBorderColor() : QColor::fromRgba(kit_colors::errorBorder);
    }
    if (m_focused) {
        return m_decoration ? m_decoration->focusedBorderColor() : QColor::fromRgba(kit_colors::primary);
    }
    return m_decoration ? m_decoration->borderColor() : QColor::fromRgba(kit_colors::inputBorder);
}

qreal TextFieldRules::borderWidth() const {
    if (m_decoration && !m_decoration->outlined()) {
        return 0;
    }
    return m_decoration ? m_decoration->borderWidth() : 1;
}

QColor TextFieldRules::fieldPrimaryColor() const {
    return QColor::fromRgba(kit_colors::fieldPrimary);
}

QColor TextFieldRules::hintColor() const {
    return QColor::fromRgba(kit_colors::fieldHint);
}

TextEditValue TextFieldRules::filter(const QString& oldText, int oldSelectionStart, int oldSelectionEnd,
                                     const QString& newText, int newSelectionStart, int newSelectionEnd,
                                     bool composing) const {
    const TextEditValue newValue{newText, newSelectionStart, newSelectionEnd};
    // During input-method composition the new value passes untouched, so partly composed
    // characters are never filtered.
    if (composing) {
        return newValue;
    }
    QList<const InputFormatter*> formatters;
    // Null entries in the formatter list are skipped.
    for (const auto& formatter : m_formatters) {
        if (formatter) {
            formatters.append(formatter);
        }
    }
    return applyFilters({oldText, oldSelectionStart, oldSelectionEnd}, newValue, formatters);
}

TextEditValue TextFieldRules::applyFilters(const TextEditValue& oldValue, const TextEditValue& newValue,
                                           const QList<const InputFormatter*>& formatters) {
    // The Persian conversion always runs first, so every listed formatter sees ASCII digits. Each
    // formatter gets the original old value, but the previous formatter's output as its new value.
    // For example, a Persian zero and five become "05", and a NumbersInputFormatter with
    // noLeadingZero then turns that into "5".
    TextEditValue value = PersianNumberConvertorInputFormatter::format(oldValue, newValue);
    for (const InputFormatter* formatter : formatters) {
        value = formatter->formatEditUpdate(oldValue, value);
    }
    return value;
}

void TextFieldRules::setInput(QQuickItem* input) {
    if (m_input == input) {
        return;
    }
    // Connections to the previous input are dropped first, so its signals no longer reach this
    // object.
    for (const auto& connection : std::as_const(m_inputConnections)) {
        disconnect(connection);
    }
    m_inputConnections.clear();
    m_input = input;
    if (input) {
        // By name: the text input's class is not public API, its signals are.
        const auto on = [this, input](const char* signal, const char* slot) {
            m_inputConnections.append(connect(input, signal, this, slot));
        };
        on(SIGNAL(textEdited()), SLOT(runFilters()));
        on(SIGNAL(inputMethodComposingChanged()), SLOT(compositionChanged()));
        on(SIGNAL(cursorPositionChanged()), SLOT(recordSelection()));
        on(SIGNAL(selectionStartChanged()), SLOT(recordSelection()));
        on(SIGNAL(selectionEndChanged()), SLOT(recordSelection()));
        on(SIGNAL(textChanged()), SLOT(textChangedOutside()));
        // The field's current text is taken as accepted, so later edits are judged against what
        // the field held when it was attached.
        m_accepted = currentValue();
    }
    emit inputChanged();
}

void TextFieldRules::acceptCurrent() {
    if (m_input) {
        m_accepted = currentValue();
    }
}

TextEditValue TextFieldRules::currentValue() const {
    const QString text = m_input->property("text").toString();
    const int start = m_input->property("selectionStart").toInt();
    const int end = m_input->property("selectionEnd").toInt();
    const int caret = m_input->property("cursorPosition").toInt();
    // With a selection, its two ends are used; with none, both ends are set to the cursor
    // position.
    return start != end ? TextEditValue{text, start, end} : TextEditValue{text, caret, caret};
}

bool TextFieldRules::composing() const {
    return m_input->property("inputMethodComposing").toBool();
}

void TextFieldRules::compositionChanged() {
    // When composition ends, runFilters has skipped the composed text, so the filters run now
    // unless the text already equals the accepted one.
    if (m_input && !composing() && m_input->property("text").toString() != m_accepted.text) {
        runFilters();
    }
}

void TextFieldRules::runFilters() {
    if (!m_input || composing()) {
        return;
    }
    // An edit leaves a caret, no selection; the selection's ends may not have caught up yet.
    const int caret = m_input->property("cursorPosition").toInt();
    const TextEditValue result = filter(m_accepted.text, m_accepted.selectionStart, m_accepted.selectionEnd,
                                        m_input->property("text").toString(), caret, caret, false);
    const QString before = m_accepted.text;
    // Accepted first, so the changes below are not taken for an edit of their own.
    m_accepted = result;
    // The text is written only when the filters changed it, which avoids a needless textChanged.
    // select then puts back the filtered caret or selection.
    if (m_input->property("text").toString() != result.text) {
        m_input->setProperty("text", result.text);
    }
    QMetaObject::invokeMethod(m_input, "select", Q_ARG(int, result.selectionStart),
                              Q_ARG(int, result.selectionEnd));
    // m_accepted is read again from the item after the writes, so it matches what the item
    // actually holds.
    m_accepted = currentValue();
    // A refused edit that put the old text back emits nothing.
    if (m_accepted.text != before) {
        emit edited(m_accepted.text);
    }
}

void TextFieldRules::recordSelection() {
    // A caret or selection move is recorded only while the text still equals the accepted text.
    // During an edit the text already differs, and m_accepted must keep the value from before the
    // edit, since the filters compare against it.
    if (m_input && m_input->property("text").toString() == m_accepted.text) {
        m_accepted = currentValue();
    }
}

void TextFieldRules::textChangedOutside() {
    // Later, so that an edit running now (textEdited comes after textChanged) filters first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Text set from outside, not by typing, is taken as accepted without filtering, so the
            // next edit is compared against it. An edit that has already been filtered matches
            // m_accepted and is left alone.
            if (m_input && !composing() && m_input->property("text").toString() != m_accepted.text) {
                m_accepted = currentValue();
            }
        },
        Qt::QueuedConnection);
}

} // namespace zentrel_widgets
