// The kit's input filters: Persian digits first, then the digits-only filter, caret kept, composition
// left alone.
#include "zentrel_widgets/numbers_input_formatter.h"
#include "zentrel_widgets/persian_number_convertor_input_formatter.h"
#include "zentrel_widgets/text_field_rules.h"

#include <QtTest>

using namespace zentrel_widgets;

Q_DECLARE_METATYPE(zentrel_widgets::TextEditValue)

namespace {

TextEditValue caretAt(const QString& text, int caret) {
    return {text, caret, caret};
}

TextEditValue caretAtEnd(const QString& text) {
    return caretAt(text, int(text.size()));
}

} // namespace

class TestInputFilters : public QObject {
    Q_OBJECT

private slots:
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

    void persianFilterKeepsCaretAndSelection() {
        const TextEditValue result = PersianNumberConvertorInputFormatter::format(
            caretAt(QStringLiteral("1"), 1), TextEditValue{QStringLiteral("1۲۳4"), 1, 3});
        QCOMPARE(result.text, QStringLiteral("1234"));
        QCOMPARE(result.selectionStart, 1);
        QCOMPARE(result.selectionEnd, 3);
    }

    void numbers_data() {
        QTest::addColumn<bool>("noLeadingZero");
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digit typed") << false << "091"
                                     << "0912"
                                     << "0912";
        QTest::newRow("letter typed at end") << false << "091"
                                             << "091a"
                                             << "091";
        QTest::newRow("empty passes") << false << "5"
                                      << ""
                                      << "";
        QTest::newRow("pasted letter in middle") << false << ""
                                                 << "0abc12345"
                                                 << "";
        QTest::newRow("pasted letter in middle keeps old") << false << "09"
                                                           << "09a1"
                                                           << "09";
        QTest::newRow("pasted blank") << false << ""
                                      << "0912 345"
                                      << "";
        QTest::newRow("arabic-indic digit refused") << false << "1"
                                                    << "1٢"
                                                    << "1";
        QTest::newRow("leading zero allowed when off") << false << "0"
                                                       << "00"
                                                       << "00";
        QTest::newRow("00 refused") << true << "0"
                                    << "00"
                                    << "0";
        QTest::newRow("0 then 7 gives 7") << true << "0"
                                          << "07"
                                          << "7";
        QTest::newRow("single zero passes") << true << ""
                                            << "0"
                                            << "0";
        QTest::newRow("pasted 0 then digits") << true << ""
                                              << "0912"
                                              << "9";
        QTest::newRow("zero then letter refused") << true << "0"
                                                  << "0a"
                                                  << "0";
        QTest::newRow("normal number") << true << "12"
                                       << "123"
                                       << "123";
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

    void refusedEditKeepsOldCaret() {
        const TextEditValue old = caretAt(QStringLiteral("0912"), 2);
        const TextEditValue result =
            NumbersInputFormatter::format(old, caretAt(QStringLiteral("09x12"), 3), false);
        QCOMPARE(result, old);
    }

    void leadingZeroTakesOldSelection() {
        const TextEditValue result = NumbersInputFormatter::format(caretAt(QStringLiteral("0"), 1),
                                                                   caretAt(QStringLiteral("05"), 2), true);
        QCOMPARE(result, caretAt(QStringLiteral("5"), 1));
    }

    void chainRunsPersianFirst() {
        // The digits-only filter would refuse "۱۲۳"; after the conversion it sees "123".
        zentrel_widgets::NumbersInputFormatter digits;
        const TextEditValue result =
            TextFieldRules::applyFilters(caretAt(QString(), 0), caretAtEnd(QStringLiteral("۱۲۳")), {&digits});
        QCOMPARE(result, caretAtEnd(QStringLiteral("123")));
    }

    void chainRunsScreenFiltersInOrder() {
        zentrel_widgets::NumbersInputFormatter noZero;
        noZero.setNoLeadingZero(true);
        zentrel_widgets::NumbersInputFormatter plain;
        const TextEditValue result = TextFieldRules::applyFilters(
            caretAt(QStringLiteral("۰"), 1), caretAtEnd(QStringLiteral("۰۷")), {&noZero, &plain});
        QCOMPARE(result.text, QStringLiteral("7"));
    }

    void composingIsLeftAlone() {
        zentrel_widgets::TextFieldRules rules;
        zentrel_widgets::NumbersInputFormatter digits;
        QQmlListProperty<zentrel_widgets::InputFormatter> list = rules.inputFormatters();
        list.append(&list, &digits);
        const TextEditValue composing =
            rules.filter(QStringLiteral("12"), 2, 2, QStringLiteral("12ب"), 3, 3, true);
        QCOMPARE(composing.text, QStringLiteral("12ب"));
        const TextEditValue committed =
            rules.filter(QStringLiteral("12"), 2, 2, QStringLiteral("12ب"), 3, 3, false);
        QCOMPARE(committed, caretAt(QStringLiteral("12"), 2));
    }
};

QTEST_GUILESS_MAIN(TestInputFilters)
#include "tst_input_filters.moc"
