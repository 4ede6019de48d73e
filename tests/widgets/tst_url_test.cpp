// The network image's address test and what the image element is given for an address.
#include "zentrel_widgets/kit_style.h"
#include "zentrel_widgets/network_image_provider.h"
#include "zentrel_widgets/url_test.h"

#include <QtTest>

using namespace zentrel_widgets;

// Checks the address test on its own, then checks that the image element's source round-trips
// through NetworkImageProvider back to the original address.
class TestUrlTest : public QObject {
    Q_OBJECT

private slots:
    // These rows pin down the rules. The scheme is optional and its case is ignored. http, https
    // and ftps pass, while file and javascript fail. In the path, percent signs, tildes and query
    // characters pass, but brackets and blanks fail. A name host's last label may have up to seven
    // letters: "example" passes and "abcdefgh" fails.
    void urlTest_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("https with path") << "https://cdn.example.com/images/course_12.jpg" << true;
        QTest::newRow("http www") << "http://www.example.ir/a.png" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://CDN.EXAMPLE.COM/A.PNG" << true;
        QTest::newRow("ftps") << "ftps://files.example.org/a.png" << true;
        QTest::newRow("no scheme") << "cdn.example.com/a.png" << true;
        QTest::newRow("port") << "https://cdn.example.com:8443/a.png" << true;
        QTest::newRow("trailing slash") << "https://cdn.example.com/images/" << true;
        QTest::newRow("query characters") << "https://cdn.example.com/get?id=5&size=large" << true;
        QTest::newRow("percent and tilde") << "https://cdn.example.com/~user/a%20b.png" << true;
        QTest::newRow("seven-letter ending") << "https://cdn.example.example/a.png" << true;
        // IPv4 hosts: four dotted numbers from 0 to 255, with the same ports and paths as names.
        QTest::newRow("IPv4 host") << "http://192.168.1.10/a.png" << true;
        QTest::newRow("IPv4 loopback with port") << "http://127.0.0.1:47810/media/captcha/7.png" << true;
        QTest::newRow("IPv4 without scheme") << "10.0.0.1/a.png" << true;
        QTest::newRow("IPv4 bounds") << "https://0.0.0.0/a" << true;
        QTest::newRow("IPv4 largest") << "https://255.255.255.255/" << true;
        QTest::newRow("IPv4 alone") << "192.168.1.10" << true;
        QTest::newRow("IPv4 number above 255") << "http://192.168.1.256/a.png" << false;
        QTest::newRow("IPv4 with three numbers") << "http://192.168.1/a.png" << false;
        QTest::newRow("IPv4 with five numbers") << "http://1.2.3.4.5/a.png" << false;
        // A number written with a leading zero, such as 01, does not count as one of the four
        // numbers.
        QTest::newRow("IPv4 with a leading zero") << "http://192.168.01.10/a.png" << false;
        QTest::newRow("IPv4 with bracket in path") << "http://127.0.0.1/a(1).png" << false;
        QTest::newRow("IPv6 host") << "http://[::1]/a.png" << false;
        // A host written as a single number fails, even though it is all digits.
        QTest::newRow("numeric host of one number") << "http://3232235786/a.png" << false;
        QTest::newRow("bracket in path") << "https://cdn.example.com/a(1).png" << false;
        QTest::newRow("blank in path") << "https://cdn.example.com/a b.png" << false;
        QTest::newRow("eight-letter ending") << "https://cdn.example.abcdefgh/a.png" << false;
        QTest::newRow("other scheme") << "file://cdn.example.com/a.png" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("null") << "null" << false;
        QTest::newRow("plain word") << "picture" << false;
        QTest::newRow("empty") << "" << false;
        // The test applies to the whole string, so text after a newline makes it fail.
        QTest::newRow("text after a newline") << "https://cdn.example.com/a.png\nhttps://x" << false;
    }
    void urlTest() {
        QFETCH(QString, text);
        QFETCH(bool, passes);
        QCOMPARE(zentrel_widgets::passesUrlTest(text), passes);
    }

    // The address is a QVariant because the element may be handed null, nothing at all or a
    // number. Only strings that can be fetched produce a source.
    void imageSource_data() {
        QTest::addColumn<QVariant>("address");
        QTest::addColumn<QString>("fetched");
        // clang-format off
        QTest::newRow("https") << QVariant(QStringLiteral("https://cdn.example.com/a.png?v=2"))
                               << "https://cdn.example.com/a.png?v=2";
        QTest::newRow("http") << QVariant(QStringLiteral("http://cdn.example.com/a.png"))
                              << "http://cdn.example.com/a.png";
        // The sample gateway's pictures and captcha come from a loopback address.
        QTest::newRow("IPv4 loopback")
            << QVariant(QStringLiteral("http://127.0.0.1:47810/media/captcha/7.png"))
            << "http://127.0.0.1:47810/media/captcha/7.png";
        // These pass the test but cannot be fetched: the splash picture shows at once.
        QTest::newRow("no scheme") << QVariant(QStringLiteral("cdn.example.com/a.png")) << "";
        QTest::newRow("ftp") << QVariant(QStringLiteral("ftp://files.example.com/a.png")) << "";
        QTest::newRow("absent") << QVariant() << "";
        QTest::newRow("null") << QVariant::fromValue(nullptr) << "";
        QTest::newRow("number") << QVariant(42) << "";
        // clang-format on
    }
    void imageSource() {
        QFETCH(QVariant, address);
        QFETCH(QString, fetched);
        const QUrl source = KitStyle::fadeInImageSource(address);
        if (fetched.isEmpty()) {
            QVERIFY(source.isEmpty());
            return;
        }
        QCOMPARE(source.scheme(), QStringLiteral("image"));
        QCOMPARE(source.host(), QStringLiteral("zentrelnet"));
        QCOMPARE(zentrel_widgets::NetworkImageProvider::addressOf(source.path().mid(1)), QUrl(fetched));
    }

    // "not*base64" holds a '*', which is outside the base64 alphabet, and the result must be an
    // empty address rather than part of one.
    void brokenProviderIdCarriesNoAddress() {
        QVERIFY(zentrel_widgets::NetworkImageProvider::addressOf(QStringLiteral("not*base64")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUrlTest)
#include "tst_url_test.moc"
