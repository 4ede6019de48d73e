// The one allow-list of addresses handed to the operating system, the media player, the downloader, the
// image client and the update dialog, against hostile and malformed input.
#include "engine/services/web_address.h"

#include <QtTest>

class TestWebAddress : public QObject {
    Q_OBJECT

private slots:
    void allowList_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        // clang-format off
        QTest::newRow("https")                 << "https://gateway.example/api/x?token=1"  << true;
        QTest::newRow("http on loopback")      << "http://127.0.0.1:47810/media/a.mp4"     << true;
        QTest::newRow("scheme in capitals")    << "HTTPS://Media.Example/a.pdf"            << true;
        QTest::newRow("IPv6 host")             << "http://[::1]:8080/a"                    << true;
        QTest::newRow("Persian path")          << "https://cdn.example/فایل.pdf"           << true;
        QTest::newRow("empty")                 << ""                                       << false;
        QTest::newRow("local file")            << "file:///etc/passwd"                     << false;
        QTest::newRow("file on a share")       << "file://server/share/setup.exe"          << false;
        QTest::newRow("windows path")          << "C:/Windows/System32/calc.exe"           << false;
        QTest::newRow("UNC path")              << "\\\\server\\share\\setup.exe"           << false;
        QTest::newRow("script")                << "javascript:alert(1)"                    << false;
        QTest::newRow("vbscript")              << "vbscript:msgbox(1)"                     << false;
        QTest::newRow("data")                  << "data:text/html,<script>alert(1)</script>" << false;
        QTest::newRow("ftp")                   << "ftp://files.example/a.zip"              << false;
        QTest::newRow("mail")                  << "mailto:someone@example.com"             << false;
        QTest::newRow("settings handler")      << "ms-settings:privacy"                    << false;
        QTest::newRow("mpv's own protocol")    << "av://lavfi:anullsrc"                    << false;
        QTest::newRow("a pipe")                << "fd://0"                                 << false;
        QTest::newRow("scheme-relative")       << "//host.example/a"                       << false;
        QTest::newRow("no scheme")             << "host.example/a"                         << false;
        QTest::newRow("no host")               << "https://"                               << false;
        QTest::newRow("no host, a path")       << "http:///etc/passwd"                     << false;
        QTest::newRow("space in the scheme")   << "ht tp://host.example/a"                 << false;
        QTest::newRow("scheme look-alike")     << "https-evil://host.example/a"            << false;
        QTest::newRow("nested scheme")         << "jar:https://host.example/a.jar!/"       << false;
        QTest::newRow("bad port")              << "https://host.example:99999/a"           << false;
        // clang-format on
    }
    void allowList() {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        QCOMPARE(engine::isWebAddress(QUrl(address)), allowed);
    }
};

QTEST_GUILESS_MAIN(TestWebAddress)
#include "tst_web_address.moc"
