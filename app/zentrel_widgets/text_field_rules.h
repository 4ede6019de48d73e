#pragma once

#include "zentrel_widgets/input_decoration.h"
#include "zentrel_widgets/input_formatter.h"
#include "zentrel_widgets/text_edit_value.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace zentrel_widgets {

// What the kit's text field decides: its error state, border and label colours, the chain of input
// filters (the Persian-digit conversion first, then the screen's filters in their order), and the
// tracking of edits on its input: every edit the learner makes is filtered against the value the field
// last accepted and then becomes that value. The QML field only binds to it.
class TextFieldRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant errorText READ errorText WRITE setErrorText NOTIFY looksChanged)
    Q_PROPERTY(bool focused READ focused WRITE setFocused NOTIFY looksChanged)
    Q_PROPERTY(bool empty READ empty WRITE setEmpty NOTIFY looksChanged)
    Q_PROPERTY(
        zentrel_widgets::InputDecoration* decoration READ decoration WRITE setDecoration NOTIFY looksChanged)
    Q_PROPERTY(QQmlListProperty<zentrel_widgets::InputFormatter> inputFormatters READ inputFormatters)
    // The text input whose edits are filtered (a TextInput or a TextField).
    Q_PROPERTY(QQuickItem* input READ input WRITE setInput NOTIFY inputChanged)

    Q_PROPERTY(bool hasError READ hasError NOTIFY looksChanged)
    Q_PROPERTY(QString errorLineText READ errorLineText NOTIFY looksChanged)
    Q_PROPERTY(QColor errorLineColor READ errorLineColor CONSTANT)
    Q_PROPERTY(bool labelFloating READ labelFloating NOTIFY looksChanged)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY looksChanged)
    Q_PROPERTY(qreal labelFontSize READ labelFontSize NOTIFY looksChanged)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY looksChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth NOTIFY looksChanged)
    Q_PROPERTY(QColor fieldPrimaryColor READ fieldPrimaryColor CONSTANT)
    Q_PROPERTY(QColor hintColor READ hintColor CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] QVariant errorText() const { return m_errorText; }
    void setErrorText(const QVariant& text);
    [[nodiscard]] bool focused() const { return m_focused; }
    void setFocused(bool focused);
    [[nodiscard]] bool empty() const { return m_empty; }
    void setEmpty(bool empty);
    [[nodiscard]] InputDecoration* decoration() const { return m_decoration; }
    void setDecoration(InputDecoration* decoration);
    QQmlListProperty<InputFormatter> inputFormatters();
    [[nodiscard]] QQuickItem* input() const { return m_input; }
    void setInput(QQuickItem* input);

    // The value the next edit starts from.
    [[nodiscard]] TextEditValue acceptedValue() const { return m_accepted; }
    // Takes the input's text and selection as they stand as the accepted value: a text the screen sets.
    Q_INVOKABLE void acceptCurrent();

    // A present, non-empty error text puts the field into its error state.
    [[nodiscard]] bool hasError() const;
    [[nodiscard]] QString errorLineText() const;
    [[nodiscard]] QColor errorLineColor() const;
    // The label floats on the border while the field is focused or holds text.
    [[nodiscard]] bool labelFloating() const { return m_focused || !m_empty; }
    [[nodiscard]] QColor labelColor() const;
    [[nodiscard]] qreal labelFontSize() const;
    [[nodiscard]] QColor borderColor() const;
    [[nodiscard]] qreal borderWidth() const;
    [[nodiscard]] QColor fieldPrimaryColor() const;
    [[nodiscard]] QColor hintColor() const;

    // The value the field keeps after an edit from the old to the new value. While an input method is
    // composing, nothing is filtered: the composition is filtered once it is committed.
    Q_INVOKABLE zentrel_widgets::TextEditValue filter(const QString& oldText, int oldSelectionStart,
                                                      int oldSelectionEnd, const QString& newText,
                                                      int newSelectionStart, int newSelectionEnd,
                                                      bool composing) const;

    // The chain itself, for any list of filters.
    [[nodiscard]] static TextEditValue applyFilters(const TextEditValue& oldValue,
                                                    const TextEditValue& newValue,
                                                    const QList<const InputFormatter*>& formatters);

signals:
    void looksChanged();
    void inputChanged();
    // After an edit that changed the accepted text, with the whole text.
    void edited(const QString& text);

private:
    static void appendFormatter(QQmlListProperty<InputFormatter>* list, InputFormatter* formatter);
    static qsizetype formatterCount(QQmlListProperty<InputFormatter>* list);
    static InputFormatter* formatterAt(QQmlListProperty<InputFormatter>* list, qsizetype index);
    static void clearFormatters(QQmlListProperty<InputFormatter>* list);

    [[nodiscard]] TextEditValue currentValue() const;
    [[nodiscard]] bool composing() const;

private slots:
    // The learner edited the text: filter it, give the input the result and make it the accepted value.
    void runFilters();
    // A composition ended: its text is filtered as one edit.
    void compositionChanged();
    // The caret or selection moved: remembered while the text is still the accepted one.
    void recordSelection();
    // The text changed by other means than an edit (the screen set it): once no edit is running, it is
    // the value the next edit starts from.
    void textChangedOutside();

private:
    QVariant m_errorText;
    bool m_focused = false;
    bool m_empty = true;
    QPointer<InputDecoration> m_decoration;
    QMetaObject::Connection m_decorationConnection;
    QList<QPointer<InputFormatter>> m_formatters;
    QPointer<QQuickItem> m_input;
    QList<QMetaObject::Connection> m_inputConnections;
    TextEditValue m_accepted;
};

} // namespace zentrel_widgets
