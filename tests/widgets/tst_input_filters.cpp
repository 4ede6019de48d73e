// The kit's input filters: Persian digits first, then the digits-only filter, caret kept, composition
// left alone; and the text field's tracking of edits on a real text input.
#include "qml_warnings.h"
#include "zentrel_widgets/numbers_input_formatter.h"
#include "zentrel_widgets/persian_number_convertor_input_formatter.h"
#include "zentrel_widgets/text_field_rules.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

using namespace zentrel_widgets;

// Registers TextEditValue with the meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(TextEditValue)

namespace {

// Builds an edit value whose selection is collapsed to one caret position, with start and end
// equal.
TextEditValue caretAt(const QString& text, int caret) {
    return {text, caret, caret};
}

// The caret sits after the last character; for "0912" that is position 4.
TextEditValue caretAtEnd(const QString& text) {
    return caretAt(text, int(text.size()));
}

// A focused TextInput in a window, watched by the text field's rules with a digits-only filter.
struct TrackedInput {
    // Members are destroyed in reverse order. So rules goes first, then the filter and the input
    // item, and the engine that created the item goes last.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> input;
    NumbersInputFormatter digits;
    TextFieldRules rules;

    // Creates a TextInput from inline QML plus any extra properties and places it in the window.
    // It then waits until the window is exposed, attaches the digits filter and the input to
    // rules, and gives the input focus. It returns false at the first step that fails, so the test
    // can stop there.
    bool show(const QByteArray& properties = {}) {
        testing_support::watchQmlWarnings();
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nTextInput { width: 200; height: 30; " + properties + " }", QUrl());
        input.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!input) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        input->setParentItem(window.contentItem());
        window.resize(220, 40);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            return false;
        }
        // The filter is appended through the list property's own append function, the route a QML
        // list assignment takes.
        QQmlListProperty<InputFormatter> list = rules.inputFormatters();
        list.append(&list, &digits);
        rules.setInput(input.get());
        input->forceActiveFocus();
        return input->hasActiveFocus();
    }
    // One key press per character, its text as a keyboard layout would deliver it.
    void type(const QString& text) {
        for (const QChar c : text) {
            // For ASCII characters the key code is the uppercase code point, which is how Qt
            // numbers letter and digit keys. Other characters, such as Persian digits, go as an
            // unknown key that carries the character as its text.
            const auto key = c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, &window, key, QString(c), Qt::NoModifier);
        }
    }
    [[nodiscard]] QString text() const { return input->property("text").toString(); }
    [[nodiscard]] int caret() const { return input->property("cursorPosition").toInt(); }
};

} // namespace

class TestInputFilters : public QObject {
    Q_OBJECT

private slots:
    // Only Persian digits become ASCII. Arabic-Indic digits and every other character pass through
    // unchanged, and an empty string stays empty.
    void replaceFarsiNumber_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all ten") << QStringLiteral("۰۱۲۳۴۵۶۷۸۹") << QStringLiteral("0123456789");
        QTest::newRow("mixed text") << QStringLiteral("کد ۴۲ a") << QStringLiteral("کد 42 a");
        QTest::newRow("arabic-indic stays") << QStringLiteral("٠١٢") << QStringLiteral("٠١٢");
        QTest::newRow("empty") << QString() << QString();
    }
    void replaceFarsiNumber() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(PersianNumberConvertorInputFormatter::replaceFarsiNumber(input), expected);
    }

    // The conversion replaces characters one for one. The length does not change, so the selection
    // from 1 to 3 is returned as it came in.
    void persianFilterKeepsCaretAndSelection() {
        const TextEditValue result = PersianNumberConvertorInputFormatter::format(
            caretAt(QStringLiteral("1"), 1), TextEditValue{QStringLiteral("1۲۳4"), 1, 3});
        QCOMPARE(result.text, QStringLiteral("1234"));
        QCOMPARE(result.selectionStart, 1);
        QCOMPARE(result.selectionEnd, 3);
    }

    // Each row gives the text before and after an edit, both with the caret at the end, and the
    // text the filter should leave. When the new text is refused, the old text comes back whole.
    void numbers_data() {
        QTest::addColumn<bool>("noLeadingZero");
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("digit typed") << false << "091" << "0912" << "0912";
        QTest::newRow("letter typed at end") << false << "091" << "091a" << "091";
        QTest::newRow("empty passes") << false << "5" << "" << "";
        // A paste holding any non-digit is refused entirely, not stripped down to its digits.
        QTest::newRow("pasted letter in middle") << false << "" << "0abc12345" << "";
        QTest::newRow("pasted letter in middle keeps old") << false << "09" << "09a1" << "09";
        QTest::newRow("pasted blank") << false << "" << "0912 345" << "";
        QTest::newRow("arabic-indic digit refused") << false << "1" << "1٢" << "1";
        QTest::newRow("leading zero allowed when off") << false << "0" << "00" << "00";
        // With noLeadingZero set, a second zero is refused. A zero followed by another digit loses
        // the zero, so "07" becomes "7".
        QTest::newRow("00 refused") << true << "0" << "00" << "0";
        QTest::newRow("0 then 7 gives 7") << true << "0" << "07" << "7";
        QTest::newRow("single zero passes") << true << "" << "0" << "0";
        QTest::newRow("pasted 0 then digits") << true << "" << "0912" << "9";
        QTest::newRow("zero then letter refused") << true << "0" << "0a" << "0";
        QTest::newRow("normal number") << true << "12" << "123" << "123";
        // clang-format on
    }
    void numbers() {
        QFETCH(bool, noLeadingZero);
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(QString, expected);
        const TextEditValue result =
            NumbersInputFormatter::format(caretAtEnd(oldText), caretAtEnd(newText), noLeadingZero);
        QCOMPARE(result.text, expected);
    }

    // When an edit is refused, the whole old value comes back, caret included: position 2, not the
    // new caret at 3.
    void refusedEditKeepsOldCaret() {
        const TextEditValue old = caretAt(QStringLiteral("0912"), 2);
        const TextEditValue result =
            NumbersInputFormatter::format(old, caretAt(QStringLiteral("09x12"), 3), false);
        QCOMPARE(result, old);
    }

    // Dropping the zero leaves one character. The result keeps the old caret at 1, which now falls
    // after the "5".
    void leadingZeroTakesOldSelection() {
        const TextEditValue result = NumbersInputFormatter::format(caretAt(QStringLiteral("0"), 1),
                                                                   caretAt(QStringLiteral("05"), 2), true);
        QCOMPARE(result, caretAt(QStringLiteral("5"), 1));
    }

    void chainRunsPersianFirst() {
        // The digits-only filter would refuse "۱۲۳"; after the conversion it sees "123".
        NumbersInputFormatter digits;
        const TextEditValue result =
            TextFieldRules::applyFilters(caretAt(QString(), 0), caretAtEnd(QStringLiteral("۱۲۳")), {&digits});
        QCOMPARE(result, caretAtEnd(QStringLiteral("123")));
    }

    // Persian conversion runs before the listed filters, which then run in order. "۰۷" becomes
    // "07", noZero turns that into "7", and plain lets "7" through.
    void chainRunsScreenFiltersInOrder() {
        NumbersInputFormatter noZero;
        noZero.setNoLeadingZero(true);
        NumbersInputFormatter plain;
        const TextEditValue result = TextFieldRules::applyFilters(
            caretAt(QStringLiteral("۰"), 1), caretAtEnd(QStringLiteral("۰۷")), {&noZero, &plain});
        QCOMPARE(result.text, QStringLiteral("7"));
    }

    // Each row lists the text typed key by key, the text the field ends with, and the texts
    // reported by the edited signal, one per accepted key.
    void typedEditsAreFiltered_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("heard");
        // clang-format off
        QTest::newRow("digits") << QStringLiteral("123") << QStringLiteral("123")
                                << QStringList{QStringLiteral("1"), QStringLiteral("12"),
                                               QStringLiteral("123")};
        QTest::newRow("persian digits")
            << QStringLiteral("۰۹۱") << QStringLiteral("091")
            << QStringList{QStringLiteral("0"), QStringLiteral("09"), QStringLiteral("091")};
        // A refused key changes nothing, and nobody hears of it.
        QTest::newRow("letter refused") << QStringLiteral("4a5") << QStringLiteral("45")
                                        << QStringList{QStringLiteral("4"), QStringLiteral("45")};
        // clang-format on
    }
    void typedEditsAreFiltered() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(QStringList, heard);
        TrackedInput field;
        QVERIFY(field.show());
        // The edited signal carries the accepted text as its first argument, which the loop below
        // collects.
        QSignalSpy edits(&field.rules, &TextFieldRules::edited);
        field.type(typed);
        QCOMPARE(field.text(), expected);
        QCOMPARE(field.caret(), int(expected.size()));
        QStringList texts;
        for (const auto& edit : edits) {
            texts << edit.at(0).toString();
        }
        QCOMPARE(texts, heard);
        // After the last key, the accepted value is the final text with the caret at its end.
        QCOMPARE(field.rules.acceptedValue(), caretAtEnd(expected));
    }

    // Moving the caret by hand is picked up by rules without an edit. A refused key then restores
    // the caret to 2, and the next digit goes in there: "5" at 2 gives "09512" with the caret at
    // 3.
    void refusedKeyKeepsTheCaretWhereItWas() {
        TrackedInput field;
        QVERIFY(field.show());
        field.type(QStringLiteral("0912"));
        field.input->setProperty("cursorPosition", 2);
        QCOMPARE(field.rules.acceptedValue(), caretAt(QStringLiteral("0912"), 2));
        // A letter typed in the middle is refused: the text and the caret stay as they were.
        field.type(QStringLiteral("x"));
        QCOMPARE(field.text(), QStringLiteral("0912"));
        QCOMPARE(field.caret(), 2);
        // The next edit starts from there.
        field.type(QStringLiteral("5"));
        QCOMPARE(field.text(), QStringLiteral("09512"));
        QCOMPARE(field.caret(), 3);
    }

    // Text set on the input directly bypasses the filters and the edited signal. It still becomes
    // the value the next edit is compared with.
    void textSetByTheScreenIsWhereTheNextEditStarts() {
        TrackedInput field;
        QVERIFY(field.show());
        QSignalSpy edits(&field.rules, &TextFieldRules::edited);
        field.input->setProperty("text", QStringLiteral("۹۹"));
        // Not an edit: no filter ran and nobody heard of it.
        QCOMPARE(field.text(), QStringLiteral("۹۹"));
        // The accepted value may only catch up after an event turn, hence the retrying comparison.
        QTRY_COMPARE(field.rules.acceptedValue().text, QStringLiteral("۹۹"));
        QCOMPARE(edits.count(), 0);
        field.input->setProperty("cursorPosition", 2);
        field.type(QStringLiteral("b"));
        QCOMPARE(field.text(), QStringLiteral("۹۹"));
        // Typing "1" gives "۹۹1". The Persian conversion of the whole text turns that into "991",
        // the only edit reported.
        field.type(QStringLiteral("1"));
        QCOMPARE(field.text(), QStringLiteral("991"));
        QCOMPARE(edits.count(), 1);
    }

    // The last argument of filter says whether input-method composition is in progress. While it
    // is, the new text passes through untouched. Once it is committed, the digits filter refuses
    // the Persian letter, and the old text comes back with its caret at 2.
    void composingIsLeftAlone() {
        TextFieldRules rules;
        NumbersInputFormatter digits;
        QQmlListProperty<InputFormatter> list = rules.inputFormatters();
        list.append(&list, &digits);
        const TextEditValue composing =
            rules.filter(QStringLiteral("12"), 2, 2, QStringLiteral("12ب"), 3, 3, true);
        QCOMPARE(composing.text, QStringLiteral("12ب"));
        const TextEditValue committed =
            rules.filter(QStringLiteral("12"), 2, 2, QStringLiteral("12ب"), 3, 3, false);
        QCOMPARE(committed, caretAt(QStringLiteral("12"), 2));
    }
};

LUMORA_QML_TEST_MAIN(TestInputFilters)
#include "tst_input_filters.moc"
