/*
 * Data-driven tests give host_platform::Utf16ToUtf8 NUL-terminated UTF-16 buffers and compare its
 * UTF-8 result, including the empty result expected for any unpaired surrogate and for a null
 * pointer.
 */
#include "platform/host_platform.h"

#include <QTest>

// The UTF-16 to UTF-8 conversion of the entry arguments.
class TestHostArguments : public QObject {
    Q_OBJECT
private slots:
    void utf16ToUtf8_data() {
        QTest::addColumn<QByteArray>("utf16");
        QTest::addColumn<QByteArray>("utf8");
        // Copies the code units plus the terminating NUL, size()+1 units of 2 bytes each, so u""
        // gives two zero bytes and the converter can find its end.
        auto u16 = [](std::u16string text) {
            return QByteArray(reinterpret_cast<const char*>(text.c_str()), qsizetype((text.size() + 1) * 2));
        };
        // clang-format off
        QTest::newRow("empty") << u16(u"") << QByteArray("");
        QTest::newRow("ascii") << u16(u"--flag") << QByteArray("--flag");
        QTest::newRow("persian") << u16(u"سلام") << QByteArray("سلام");
        // U+1F976 is the pair D83E DD76 in UTF-16 and four bytes in UTF-8.
        QTest::newRow("astral pair") << u16(u"a\U0001F976b")
                                     << QByteArray("a\xF0\x9F\xA5\xB6"
                                                   "b");
        // A bad surrogate at the start, in the middle or at the end empties the whole text, not
        // only that unit.
        QTest::newRow("lone high surrogate") << u16(std::u16string(u"a") + char16_t(0xD83E) + u"b") << QByteArray("");
        QTest::newRow("lone low surrogate") << u16(std::u16string(1, char16_t(0xDD76))) << QByteArray("");
        QTest::newRow("high surrogate at end") << u16(std::u16string(u"x") + char16_t(0xD83E)) << QByteArray("");
        // clang-format on
    }
    void utf16ToUtf8() {
        QFETCH(QByteArray, utf16);
        QFETCH(QByteArray, utf8);
        const auto* text = reinterpret_cast<const char16_t*>(utf16.constData());
        QCOMPARE(QByteArray::fromStdString(host_platform::Utf16ToUtf8(text)), utf8);
    }
    void absentTextGivesEmpty() { QCOMPARE(host_platform::Utf16ToUtf8(nullptr), std::string()); }
};

QTEST_APPLESS_MAIN(TestHostArguments)
#include "tst_host_arguments.moc"
