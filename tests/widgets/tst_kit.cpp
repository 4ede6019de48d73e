// The widget kit in a real window: buttons, the text field with its filters and error line, the network
// image, the failure view, the progress bar and the back button, inspected by object name.
#include "app_services/app_services.h"
#include "fake_gateway.h"
#include "image_server.h"
#include "kit_window.h"
#include "qml_warnings.h"

#include "zentrel_widgets/back_press_action.h"
#include "zentrel_widgets/network_image_cache.h"
#include "zentrel_widgets/network_image_provider.h"

#include <QBuffer>
#include <QClipboard>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QQuickImageResponse>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

using namespace app_services;
using namespace zentrel_widgets;

namespace {

// Encodes a solid 8×8 picture of one colour as PNG bytes in memory. The bytes serve both as a
// server body and as the value to compare what is read back against.
QByteArray pngBytes(QColor color) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Fetches `url` through `cache` and waits for the outcome: the body, or the error when there is one.
std::pair<QByteArray, QString> fetchThrough(NetworkImageCache& cache, const QUrl& url) {
    // The outcome lives in a shared pointer copied into the slot. A report that arrives after this
    // function has given up therefore still writes into live memory.
    auto outcome = std::make_shared<std::optional<std::pair<QByteArray, QString>>>();
    auto* relay = new ImageFetchRelay;
    QObject::connect(relay, &ImageFetchRelay::finished, relay,
                     [outcome](const QByteArray& body, const QString& error) {
                         *outcome = {body, error};
                     });
    cache.fetch(url, relay, std::make_shared<std::atomic_bool>(false));
    // Spins the event loop for up to 30 seconds until the relay reports. On timeout the result is
    // an empty body with the error "no outcome".
    if (!QTest::qWaitFor([outcome] { return outcome->has_value(); }, 30000)) {
        return {{}, QStringLiteral("no outcome")};
    }
    return outcome->value_or(std::pair<QByteArray, QString>({}, QStringLiteral("no outcome")));
}

// Returns the permission bits of path, or -1 when stat fails. Masking with 07777 drops the
// file-type bits, so a private folder reads as 0700.
int fileMode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// Types `text` key by key, as a keyboard with those characters would.
void typeText(QWindow* window, const QString& text) {
    for (const QChar c : text) {
        // The key code is the uppercase code point and the event text is the character itself, so
        // non-ASCII characters still arrive as text.
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

// Near enough for colours read back from the screen.
bool sameColor(const QColor& a, const QColor& b) {
    // Each colour channel may differ by up to 2 to allow for rendering; alpha is not compared.
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}

} // namespace

class TestKit : public QObject {
    Q_OBJECT

private slots:
    // Shared by the tests whose _data functions call it, so both button kinds run through the same
    // checks.
    void buttons_data() {
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("elevated") << QByteArray("ZentrelElevatedButton");
        QTest::newRow("outlined") << QByteArray("ZentrelOutlinedButton");
    }

    void loadingButtonIgnoresClicksAndKeepsItsSize_data() { buttons_data(); }
    void loadingButtonIgnoresClicksAndKeepsItsSize() {
        QFETCH(QByteArray, type);
        KitWindow kit;
        QVERIFY(kit.load(type + R"( {
            objectName: "button"; x: 20; y: 20
            property int presses: 0
            text: "ورود"; buttonHeight: 48
            onPressed: presses++
        })",
                         400, 200));
        auto* button = kit.find("button");
        auto* label = kit.find("zentrelButtonLabel");
        auto* spinner = kit.find("zentrelButtonSpinner");
        auto* fill = kit.find("zentrelButtonFill");
        QVERIFY(button && label && spinner && fill);
        // A click while not loading reaches onPressed once.
        kit.click(button);
        QCOMPARE(button->property("presses").toInt(), 1);

        const QSizeF size = button->size();
        const QColor fillColor = fill->property("color").value<QColor>();
        const QColor borderColor =
            fill->property("border").value<QObject*>()->property("color").value<QColor>();
        QVERIFY(label->isVisible());
        QCOMPARE(label->opacity(), 1.0);
        QVERIFY(!spinner->isVisible());

        // In loading mode the label fades to opacity 0 rather than being hidden, and the spinner
        // shows. The size and the fill and border colours stay as they were, and clicks are not
        // delivered.
        button->setProperty("isLoadingMode", true);
        QCOMPARE(label->opacity(), 0.0);
        QVERIFY(spinner->isVisible());
        QCOMPARE(button->size(), size);
        QCOMPARE(fill->property("color").value<QColor>(), fillColor);
        QCOMPARE(fill->property("border").value<QObject*>()->property("color").value<QColor>(), borderColor);
        kit.click(button);
        kit.click(button);
        QCOMPARE(button->property("presses").toInt(), 1);

        // Leaving loading mode restores clicks, so the counter goes from 1 to 2.
        button->setProperty("isLoadingMode", false);
        kit.click(button);
        QCOMPARE(button->property("presses").toInt(), 2);
    }

    // With no onPressed handler, the elevated button has no action: its body is disabled and its
    // fill takes the grey also read back from the window below.
    void elevatedButtonWithoutActionIsGreyAndInert() {
        KitWindow kit;
        QVERIFY(kit.load(R"(ZentrelElevatedButton { objectName: "button"; x: 20; y: 20; text: "تایید" })",
                         400, 200));
        auto* button = kit.find("button");
        auto* body = kit.find("zentrelButtonBody");
        QVERIFY(button && body);
        QVERIFY(!button->property("hasAction").toBool());
        QVERIFY(!body->isEnabled());
        QCOMPARE(kit.find("zentrelButtonFill")->property("color").value<QColor>(),
                 QColor::fromRgba(0xFFB7B6B8));
        // What the window shows, beside the label.
        QVERIFY(sameColor(kit.pixel(body, QPointF(3, 3)), QColor::fromRgba(0xFFB7B6B8)));
        kit.click(button); // nothing to call, nothing happens
        QVERIFY(!body->property("pressed").toBool());

        // Setting backgroundColor while the button has no action leaves the grey fill unchanged.
        button->setProperty("backgroundColor", QColor(Qt::red));
        QCOMPARE(kit.find("zentrelButtonFill")->property("color").value<QColor>(),
                 QColor::fromRgba(0xFFB7B6B8));
    }

    // The action is whoever listens to `pressed`, and only while it is available.
    void actionFollowsItsListenersAndAvailability_data() { buttons_data(); }
    // A QSignalSpy on pressed() counts as a listener, so creating it turns hasAction on and
    // enables the body. The spy is held in a unique_ptr so it can be removed mid-test.
    void actionFollowsItsListenersAndAvailability() {
        QFETCH(QByteArray, type);
        KitWindow kit;
        QVERIFY(kit.load(type + R"( { objectName: "button"; x: 20; y: 20; text: "بروزرسانی" })", 400, 200));
        auto* button = kit.find("button");
        auto* body = kit.find("zentrelButtonBody");
        QVERIFY(!button->property("hasAction").toBool());
        QVERIFY(!body->isEnabled());

        auto presses = std::make_unique<QSignalSpy>(button, SIGNAL(pressed()));
        QVERIFY(button->property("hasAction").toBool());
        QVERIFY(body->isEnabled());
        kit.click(button);
        QCOMPARE(presses->count(), 1);

        // Setting actionAvailable to false disables the button even though a listener remains, so
        // the click below is not counted.
        button->setProperty("actionAvailable", false);
        QVERIFY(!button->property("hasAction").toBool());
        QVERIFY(!body->isEnabled());
        kit.click(button);
        QCOMPARE(presses->count(), 1);

        button->setProperty("actionAvailable", true);
        QVERIFY(body->isEnabled());
        // Destroying the spy disconnects the last listener. hasAction may only drop after an event
        // turn, hence the retrying check.
        presses.reset();
        QTRY_VERIFY(!button->property("hasAction").toBool());
        QVERIFY(!body->isEnabled());
    }

    // An empty onPressed handler is enough to give the button an action, together with the colour
    // read back from the window and a 48 px body.
    void elevatedButtonWithActionIsPrimary() {
        KitWindow kit;
        QVERIFY(kit.load(R"(ZentrelElevatedButton {
            objectName: "button"; x: 20; y: 20; text: "تایید"; onPressed: {} })",
                         400, 200));
        auto* body = kit.find("zentrelButtonBody");
        QVERIFY(sameColor(kit.pixel(body, QPointF(3, 3)), QColor::fromRgba(0xFF004C52)));
        QCOMPARE(body->height(), 48.0);
    }

    // Without an action, the outlined button has a 1 px grey border and a disabled body.
    void outlinedButtonWithoutActionHasGreyBorder() {
        KitWindow kit;
        QVERIFY(kit.load(
            R"(ZentrelOutlinedButton { objectName: "button"; x: 20; y: 20; width: 200; text: "انصراف" })",
            400, 200));
        auto* fill = kit.find("zentrelButtonFill");
        auto* border = fill->property("border").value<QObject*>();
        QCOMPARE(border->property("color").value<QColor>(), QColor::fromRgba(0xFFB7B6B8));
        QCOMPARE(border->property("width").toReal(), 1.0);
        QVERIFY(!kit.find("zentrelButtonBody")->isEnabled());
        // 0.5 px stays free below the 48 px button.
        QCOMPARE(kit.find("button")->height(), 48.5);
    }

    // Persian digits typed into a field with a digits filter arrive as ASCII digits. onChanged
    // hears each accepted text, giving "1", "12" and "123".
    void persianDigitsTypedArriveAsAscii() {
        KitWindow kit;
        QVERIFY(kit.load(R"(ZentrelTextField {
            objectName: "field"; x: 20; y: 20; width: 300; fieldHeight: 44
            textDirection: Qt.LeftToRight
            property var edits: []
            decoration: InputDecoration { labelText: "شماره موبایل" }
            inputFormatters: [ NumbersInputFormatter {} ]
            onChanged: (text) => { edits.push(text) }
        })",
                         400, 200));
        auto* field = kit.find("field");
        auto* input = kit.find("zentrelTextFieldInput");
        QVERIFY(field && input);
        input->forceActiveFocus();
        typeText(kit.window(), QStringLiteral("۱۲۳"));
        QCOMPARE(input->property("text").toString(), QStringLiteral("123"));
        QCOMPARE(field->property("edits").toStringList(), (QStringList{"1", "12", "123"}));

        // A letter at the end is refused and reaches nobody.
        typeText(kit.window(), QStringLiteral("a"));
        QCOMPARE(input->property("text").toString(), QStringLiteral("123"));
        QCOMPARE(field->property("edits").toStringList().size(), 3);

        // The caret stays where the digit went in.
        input->setProperty("cursorPosition", 1);
        // With the caret moved to 1, the converted "9" goes in at 1, giving "1923", and the caret
        // moves past it to 2.
        typeText(kit.window(), QStringLiteral("۹"));
        QCOMPARE(input->property("text").toString(), QStringLiteral("1923"));
        QCOMPARE(input->property("cursorPosition").toInt(), 2);
    }

    // A paste is filtered as one edit. Clipboard text with letters in the middle is refused and
    // the field stays empty, while pasted Persian digits are converted to "0912".
    void pastedTextWithLetterInTheMiddleIsRefused() {
        KitWindow kit;
        QVERIFY(kit.load(R"(ZentrelTextField {
            objectName: "field"; x: 20; y: 20; width: 300; fieldHeight: 44
            inputFormatters: [ NumbersInputFormatter {} ]
        })",
                         400, 200));
        auto* input = kit.find("zentrelTextFieldInput");
        input->forceActiveFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("0abc12345"));
        // Waits until the clipboard reads back what was set before pasting with Ctrl+V.
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0abc12345"));
        QTest::keyClick(kit.window(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(input->property("text").toString(), QString());

        QGuiApplication::clipboard()->setText(QStringLiteral("۰۹۱۲"));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("۰۹۱۲"));
        QTest::keyClick(kit.window(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(input->property("text").toString(), QStringLiteral("0912"));
    }

    // Text set through setText puts the caret at its end, position 4, and becomes the old value. A
    // refused letter therefore leaves "0912".
    void textSetByTheScreenIsTheNextOldValue() {
        KitWindow kit;
        QVERIFY(kit.load(R"(ZentrelTextField {
            objectName: "field"; x: 20; y: 20; width: 300
            inputFormatters: [ NumbersInputFormatter {} ]
        })",
                         400, 200));
        auto* field = kit.find("field");
        auto* input = kit.find("zentrelTextFieldInput");
        QMetaObject::invokeMethod(field, "setText", Q_ARG(QVariant, QStringLiteral("0912")));
        QCOMPARE(input->property("cursorPosition").toInt(), 4);
        input->forceActiveFocus();
        typeText(kit.window(), QStringLiteral("x"));
        QCOMPARE(input->property("text").toString(), QStringLiteral("0912"));
    }

    // errorText is spliced into the QML as a literal. undefined, null and the empty string all
    // count as no error; only a message does.
    void errorState_data() {
        QTest::addColumn<QByteArray>("errorText");
        QTest::addColumn<bool>("hasError");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("absent") << QByteArray("undefined") << false << QString();
        QTest::newRow("null") << QByteArray("null") << false << QString();
        QTest::newRow("empty") << QByteArray("\"\"") << false << QString();
        QTest::newRow("message") << QByteArray("\"شماره اشتباه است\"") << true << QStringLiteral("شماره اشتباه است");
        // clang-format on
    }
    void errorState() {
        QFETCH(QByteArray, errorText);
        QFETCH(bool, hasError);
        QFETCH(QString, shown);
        KitWindow kit;
        QVERIFY(kit.load(R"(ZentrelTextField {
            objectName: "field"; x: 20; y: 20; width: 300; fieldHeight: 44; errorFontSize: 11
            decoration: InputDecoration { labelText: "کد امنیتی" }
            errorText: )" + errorText +
                             "}",
                         400, 200));
        auto* field = kit.find("field");
        QCOMPARE(field->property("hasError").toBool(), hasError);
        auto* box = kit.find("zentrelTextFieldBox");
        const QColor border = box->property("border").value<QObject*>()->property("color").value<QColor>();
        QCOMPARE(border, hasError ? QColor::fromRgba(0xFFE8505B) : QColor::fromRgba(0xFFD7D7D7));
        auto* errorLine = kit.find("zentrelTextFieldErrorLine");
        // The error line is 22 px high and sits right under the 44 px field whether or not there
        // is an error. The field is therefore always 44 + 22 = 66 px tall.
        QCOMPARE(errorLine->height(), 22.0);
        QCOMPARE(errorLine->y(), 44.0);
        QCOMPARE(field->height(), 66.0);
        auto* errorTextItem = kit.find("zentrelTextFieldErrorText");
        QCOMPARE(errorTextItem->property("text").toString(), shown);
        QCOMPARE(errorTextItem->property("color").value<QColor>(), QColor::fromRgba(0xFFE8505B));
        QCOMPARE(errorTextItem->property("font").value<QFont>().pixelSize(), 11);
    }

    // The label starts grey at full size. When focused it takes the focus colour and shrinks to
    // 0.75, and while errorText is set it takes the error colour. After losing focus it stays at
    // 0.75, because the field holds text.
    void floatingLabelColours() {
        KitWindow kit;
        QVERIFY(kit.load(R"(ZentrelTextField {
            objectName: "field"; x: 20; y: 40; width: 300; fieldHeight: 44
            decoration: InputDecoration { labelText: "شماره موبایل" }
        })",
                         400, 200));
        auto* field = kit.find("field");
        auto* input = kit.find("zentrelTextFieldInput");
        auto* label = kit.find("zentrelTextFieldLabel");
        const auto labelColor = [label] {
            return label->property("color").value<QColor>();
        };
        QCOMPARE(labelColor(), QColor::fromRgba(0xFFA7A7A7));
        QCOMPARE(label->property("font").value<QFont>().pixelSize(), 15);
        QCOMPARE(label->scale(), 1.0);

        input->forceActiveFocus();
        QCOMPARE(labelColor(), QColor::fromRgba(0xFF004C52));
        // The scale may only reach 0.75 after some event turns, hence the retrying comparison.
        QTRY_COMPARE(label->scale(), 0.75);
        auto* box = kit.find("zentrelTextFieldBox");
        QCOMPARE(box->property("border").value<QObject*>()->property("color").value<QColor>(),
                 QColor::fromRgba(0xFF004C52));

        field->setProperty("errorText", QStringLiteral("خطا"));
        QCOMPARE(labelColor(), QColor::fromRgba(0xFFE8505B));

        field->setProperty("errorText", QVariant());
        QMetaObject::invokeMethod(field, "setText", Q_ARG(QVariant, QStringLiteral("0912")));
        input->setFocus(false);
        QTRY_VERIFY(!input->hasActiveFocus());
        QCOMPARE(labelColor(), QColor::fromRgba(0xFFA7A7A7));
        QCOMPARE(label->scale(), 0.75); // still floating: the field holds text
    }

    // Each row gives an address, written as a QML literal, that the image must not fetch. The rows
    // cover absent values, text that is not an address, a numeric host that is one number or has a
    // part above 255, a bracket in the path, and a missing scheme.
    void imageAddressesThatFailTheTestShowTheSplash_data() {
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("absent") << QByteArray("undefined");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("text null") << QByteArray("\"null\"");
        QTest::newRow("plain word") << QByteArray("\"picture\"");
        QTest::newRow("numeric host of one number") << QByteArray("\"http://167772167/a.png\"");
        QTest::newRow("IPv4 number above 255") << QByteArray("\"http://10.0.0.256/a.png\"");
        QTest::newRow("bracket in path") << QByteArray("\"https://cdn.example.com/a(1).png\"");
        QTest::newRow("no scheme") << QByteArray("\"cdn.example.com/a.png\"");
    }
    void imageAddressesThatFailTheTestShowTheSplash() {
        QFETCH(QByteArray, address);
        ImageServer server;
        KitWindow kit;
        QVERIFY(kit.load(
            "ZentrelFadeInImage { objectName: \"image\"; width: 120; height: 80; address: " + address + " }",
            300, 200));
        auto* fallback = kit.find("zentrelFadeInImageFallback");
        // The splash picture is shown at once, and the grey placeholder is not.
        QVERIFY(fallback->isVisible());
        QCOMPARE(fallback->property("source").toUrl().fileName(), QStringLiteral("splash.png"));
        QTRY_COMPARE(fallback->property("status").toInt(), 1); // Image.Ready: the picture exists
        QVERIFY(!kit.find("zentrelFadeInImagePlaceholder")->isVisible());
        // A sentinel picture through the same cache: once it has arrived, a request for the refused
        // address would have come first.
        // Its own address in every row, so no cache of an earlier row answers it.
        static int sentinels = 0;
        // A counter kept across rows gives each row its own sentinel path.
        const QByteArray sentinel = "/sentinel-" + QByteArray::number(++sentinels) + ".png";
        server.route(sentinel, 200, pngBytes(Qt::blue));
        // Switches to a valid address served through the same cache. Once that picture is ready,
        // the server must have seen exactly one request, the sentinel's, so the refused address
        // was never requested.
        kit.find("image")->setProperty("address", QString::fromLatin1("http://cdn.example.com" + sentinel));
        QTRY_COMPARE(kit.find("zentrelFadeInImageNetwork")->property("status").toInt(), 1);
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(server.requests().at(0).contains(sentinel));
    }

    // The server holds its 404 answer until released. The placeholder can thus be checked while
    // the fetch is under way, and the splash afterwards.
    void failingImageShowsThePlaceholderThenTheSplash() {
        ImageServer server;
        server.setHolding(true);
        server.answer(404, "missing", "text/html");
        // Qt's image reports the failed fetch.
        testing_support::allowQmlWarning(QRegularExpression(
            QStringLiteral(R"(Error transferring http://cdn\.example\.com/courses/missing\.png)")));
        KitWindow kit;
        QVERIFY(kit.load(R"(ZentrelFadeInImage {
            objectName: "image"; width: 120; height: 80
            address: "http://cdn.example.com/courses/missing.png" })",
                         300, 200));
        auto* placeholder = kit.find("zentrelFadeInImagePlaceholder");
        auto* fallback = kit.find("zentrelFadeInImageFallback");
        // One held request means the fetch has started.
        QTRY_COMPARE(server.heldCount(), 1);
        QVERIFY(placeholder->isVisible());
        QCOMPARE(placeholder->property("color").value<QColor>(), QColor::fromRgba(0xFFF5F5F5));
        QVERIFY(!fallback->isVisible());
        // Once the 404 is released, the splash replaces the placeholder and the network image
        // stays hidden.
        server.release();
        QTRY_VERIFY(fallback->isVisible());
        QVERIFY(!placeholder->isVisible());
        QCOMPARE(fallback->property("source").toUrl().fileName(), QStringLiteral("splash.png"));
        QVERIFY(!kit.find("zentrelFadeInImageNetwork")->isVisible());
    }

    // Host names and IPv4 addresses alike: the picture is fetched, never the splash picture shown.
    void imageIsFetchedWithoutGatewayHeaders_data() {
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("host name") << QByteArray("http://cdn.example.com/courses/banner.png");
        QTest::newRow("IPv4 address") << QByteArray("http://10.0.0.7:8080/courses/banner.png");
    }
    // The request head is lowercased, so header names match whatever their case. Its first line
    // must carry the full address, and no authorization, client, device or cookie header may be
    // sent.
    void imageIsFetchedWithoutGatewayHeaders() {
        QFETCH(QByteArray, address);
        ImageServer server;
        server.answer(200, pngBytes(Qt::red));
        KitWindow kit;
        QVERIFY(kit.load("ZentrelFadeInImage { objectName: \"image\"; width: 120; height: 80; address: \"" +
                             address + "\" }",
                         300, 200));
        auto* network = kit.find("zentrelFadeInImageNetwork");
        QTRY_VERIFY(network->isVisible());
        QVERIFY(!kit.find("zentrelFadeInImageFallback")->isVisible());
        QVERIFY(!kit.find("zentrelFadeInImagePlaceholder")->isVisible());
        QCOMPARE(server.requests().size(), 1);
        const QByteArray head = server.requests().first().toLower();
        QVERIFY2(head.startsWith("get " + address + " "), head.constData());
        QVERIFY(!head.contains("authorization"));
        QVERIFY(!head.contains("x-clientid"));
        QVERIFY(!head.contains("x-device"));
        QVERIFY(!head.contains("cookie"));
    }

    // With the limit set to 2 and three images, two downloads run and one waits. The first release
    // answers the two held requests, which lets the third request reach the server; the second
    // release answers that one.
    void imageCacheKeepsItsLimit() {
        ImageServer server;
        server.setHolding(true);
        server.answer(200, pngBytes(Qt::blue));
        KitWindow kit;
        kit.imageCache()->setMaxConcurrentDownloads(2);
        QVERIFY(kit.load(R"(
            Repeater { model: 3
                ZentrelFadeInImage { width: 40; height: 40; x: index * 50
                    address: "http://cdn.example.com/limit/" + index + ".png" } })",
                         300, 200));
        QTRY_COMPARE(kit.imageCache()->activeDownloads(), 2);
        QCOMPARE(kit.imageCache()->waitingDownloads(), 1);
        QTRY_COMPARE(server.heldCount(), 2);
        server.release();
        QTRY_COMPARE(server.requests().size(), 3);
        server.release();
        QTRY_COMPARE(kit.imageCache()->activeDownloads(), 0);
        // Running downloads leaves the configured limit unchanged.
        QCOMPARE(kit.imageCache()->maxConcurrentDownloads(), 2);
    }

    // A picture past its cap is refused as soon as its answer says so or its bytes show it, and its
    // connection goes; the picture is never held whole.
    void pictureOverItsCapIsRefused_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("announced");
        QTest::newRow("200 MB announced") << 200LL * 1000 * 1000 << true;
        QTest::newRow("chunked without end") << qint64(-1) << false;
    }
    // A bytes value of -1 with no announced length streams a body with no end. In both rows the
    // fetch must fail with an empty body, the stream must stop, and fewer than 32 MiB may have
    // been sent.
    void pictureOverItsCapIsRefused() {
        QFETCH(qint64, bytes);
        QFETCH(bool, announced);
        testing_support::FakeGateway gateway;
        gateway.on("GET", "/media/banner.png",
                   testing_support::FakeResponse::streamed(200, pngBytes(Qt::red),
                                                           {.bytes = bytes, .announceLength = announced}));
        // An empty string is passed where the disk-cache folder goes.
        NetworkImageCache cache{QString()};
        const auto [body, error] = fetchThrough(cache, QUrl(gateway.baseUrl() + "/media/banner.png"));
        QVERIFY(!error.isEmpty());
        QVERIFY(body.isEmpty());
        QTRY_COMPARE(gateway.streamingCount(), 0); // nothing more of it comes in
        QVERIFY2(gateway.streamedBytes() < 32LL * 1024 * 1024,
                 qPrintable(QString::number(gateway.streamedBytes())));
    }

    // The disk cache keeps what a new start needs (the second cache answers from disk), in folders and
    // files that are the learner's alone, and writes no address: the query of one may be a signed token.
    // Entries of the earlier layout, which held addresses in the clear, are gone.
    void diskCacheIsPrivateAndKeepsNoAddress() {
        // The answer carries max-age=3600, so a later cache may reuse it from disk.
        testing_support::FakeGateway gateway;
        auto picture = testing_support::FakeResponse::text(200, pngBytes(Qt::green), "image/png");
        picture.headers = {{"Cache-Control", "max-age=3600"}};
        gateway.on("GET", "/media/banners/course-501.png?sig=9f8e7d6c5b", picture);
        const QUrl address(gateway.baseUrl() + "/media/banners/course-501.png?sig=9f8e7d6c5b");
        QTemporaryDir documents;
        const QString box = documents.filePath(NetworkImageCache::boxName());
        // A file in the earlier layout is seeded with an address in plain text.
        QVERIFY(QDir().mkpath(box + QStringLiteral("/data8/3")));
        QFile earlier(box + QStringLiteral("/data8/3/old.d"));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("https://cdn.example/media/old.png?sig=0a1b2c3d");
        earlier.close();

        // Two caches on the same folder run one after the other and both get the picture. The
        // gateway sees only one request, so the second cache read the picture from disk.
        for (int start = 0; start < 2; ++start) {
            NetworkImageCache cache(box);
            const auto [body, error] = fetchThrough(cache, address);
            QCOMPARE(error, QString());
            QCOMPARE(body, pngBytes(Qt::green));
        }
        QCOMPARE(gateway.requestCount(), 1);

        // The seeded entry must be gone. Then the folder itself, every folder under it and every
        // file are checked for modes 0700 and 0600, and no file may hold any part of the address
        // or of the seeded entry.
        QVERIFY(!QFile::exists(earlier.fileName()));
        QCOMPARE(fileMode(box), 0700);
        int files = 0;
        QDirIterator entries(box, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            const QFileInfo info(path);
            QCOMPARE(fileMode(path), info.isDir() ? 0700 : 0600);
            if (info.isDir()) {
                continue;
            }
            ++files;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray content = file.readAll();
            for (const QByteArray& part : {QByteArray("9f8e7d6c5b"), QByteArray("course-501"),
                                           QByteArray("/media/banners"), QByteArray("0a1b2c3d")}) {
                QVERIFY2(!content.contains(part), qPrintable(path + QStringLiteral(" holds ") + part));
            }
        }
        // At least one file must exist, so the content checks above actually ran.
        QVERIFY(files >= 1);
    }

    // The engine frees a picture's response only once it has reported, so a cache that goes away reports
    // every fetch it still has: the waiting ones and the ones on their way.
    void closingImageCacheReportsEveryFetch() {
        ImageServer server;
        server.setHolding(true);
        server.answer(200, pngBytes(Qt::blue));
        // An empty disk path is passed again. With one download allowed, the server holds the
        // first fetch and the second one waits.
        auto cache = std::make_unique<NetworkImageCache>(QString());
        cache->setMaxConcurrentDownloads(1);
        QStringList errors;
        for (int i = 0; i < 2; ++i) {
            auto* relay = new ImageFetchRelay;
            connect(relay, &ImageFetchRelay::finished, this,
                    [&errors](const QByteArray&, const QString& error) { errors.append(error); });
            cache->fetch(QUrl(QStringLiteral("http://cdn.example.com/closing/%1.png").arg(i)), relay,
                         std::make_shared<std::atomic_bool>(false));
        }
        QTRY_COMPARE(server.heldCount(), 1);
        QCOMPARE(cache->waitingDownloads(), 1);
        // Destroying the cache must report both fetches at once, with non-empty errors, before any
        // event turn.
        cache.reset();
        QCOMPARE(errors.size(), 2);
        QVERIFY(!errors.at(0).isEmpty() && !errors.at(1).isEmpty());
    }

    // The engine frees a cancelled picture's response only once it has finished, and its reader cancels
    // what is still open when it closes: so a cancel finishes the response at once, and the fetch that
    // ends later reports nothing more.
    void cancelledPictureFinishesAtOnce() {
        ImageServer server;
        server.setHolding(true);
        server.answer(200, pngBytes(Qt::blue));
        NetworkImageCache cache{QString()};
        zentrel_widgets::NetworkImageProvider provider(&cache);
        // sourceFor gives a URL whose path, without its leading slash, is the id passed to
        // requestImageResponse below.
        const QUrl source = zentrel_widgets::NetworkImageProvider::sourceFor(
            QUrl(QStringLiteral("http://cdn.example.com/cancelled.png")));
        std::unique_ptr<QQuickImageResponse> response(
            provider.requestImageResponse(source.path().mid(1), QSize(40, 40)));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        QTRY_COMPARE(server.heldCount(), 1);
        // cancel must emit finished once, right away, with an error.
        response->cancel();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!response->errorString().isEmpty());
        // Releasing the held answer lets the cancelled download end. After it is no longer active
        // and pending events have been delivered, finished must still have fired only once.
        server.release();
        QTRY_COMPARE(cache.activeDownloads(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
    }

    // An absent or empty message shows the default text; a given message is shown as is.
    void failureWidget_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("absent") << QByteArray("undefined") << QStringLiteral("مشکلی پیش آمده است");
        QTest::newRow("empty") << QByteArray("\"\"") << QStringLiteral("مشکلی پیش آمده است");
        QTest::newRow("given") << QByteArray("\"سرور پاسخ نداد\"") << QStringLiteral("سرور پاسخ نداد");
    }
    void failureWidget() {
        QFETCH(QByteArray, message);
        QFETCH(QString, shown);
        KitWindow kit;
        QVERIFY(kit.load(
            "ZentrelFailureWidget { objectName: \"failure\"; anchors.fill: parent; property int retries: 0;"
            " onRetry: retries++; message: " +
                message + " }",
            400, 300));
        QCOMPARE(kit.find("zentrelFailureMessage")->property("text").toString(), shown);
        auto* retry = kit.find("zentrelFailureRetry");
        // The retry button's label is read through its contentItem.
        QCOMPARE(retry->property("contentItem").value<QQuickItem*>()->property("text").toString(),
                 QStringLiteral("تلاش مجدد"));
        kit.click(retry);
        QCOMPARE(kit.find("failure")->property("retries").toInt(), 1);
    }

    // The bar is 200 px wide with a 2 px inset on each side, leaving 196 px. So 25 percent gives
    // 196 × 0.25 = 49 px, and values above 100 are clamped to the full 196.
    void progressBar_data() {
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("fillWidth");
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("25") << 25.0 << 49.0;
        QTest::newRow("100") << 100.0 << 196.0;
        QTest::newRow("over 100") << 140.0 << 196.0;
    }
    void progressBar() {
        QFETCH(double, percent);
        QFETCH(double, fillWidth);
        KitWindow kit;
        QVERIFY(kit.load(R"(ProgressBar { objectName: "progress"; x: 50; y: 50; width: 200; percent: 0 })",
                         300, 100));
        auto* progress = kit.find("progress");
        QCOMPARE(progress->height(), 12.0);
        auto* fill = kit.find("zentrelProgressFill");
        progress->setProperty("percent", percent);
        // The fill width may only settle after an event turn, hence the retrying comparison.
        QTRY_COMPARE(fill->width(), fillWidth);
        // Anchored at the right edge of the 2 px inset, whatever the layout direction.
        QCOMPARE(fill->mapToItem(progress, QPointF(fill->width(), 0)).x(), 198.0);
    }

    // The window starts at 800 px, where buttonHeight is 48. At 600 the small value 44 applies, at
    // 1000 the middle value 48, and at 1280 the large value 52. The padding and the small flag
    // change with them, while the font value stays 22.
    void responsiveValuesFollowTheWindow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("buttonHeight");
        QTest::addColumn<double>("inset");
        QTest::addColumn<bool>("small");
        QTest::newRow("600") << 600 << 44.0 << 66.0 << true;
        QTest::newRow("1000") << 1000 << 48.0 << 84.0 << false;
        QTest::newRow("1280") << 1280 << 52.0 << 40.0 << false;
    }
    void responsiveValuesFollowTheWindow() {
        QFETCH(int, width);
        QFETCH(double, buttonHeight);
        QFETCH(double, inset);
        QFETCH(bool, small);
        KitWindow kit;
        QVERIFY(kit.load(R"(ZentrelElevatedButton {
            objectName: "button"
            x: ResponsiveExtension.context.getMainScreenPaddingSize(0)
            property bool small: ResponsiveExtension.context.isScreenSizeSmall
            property real font: ResponsiveExtension.context.fontLarge4X
            buttonHeight: ResponsiveExtension.context.getValueForScreenType(52, 48, 44)
            text: "ورود" })",
                         800, 300));
        auto* button = kit.find("button");
        QCOMPARE(button->property("buttonHeight").toDouble(), 48.0);
        kit.resize(width, 300);
        // The window reports its new width before it signals it.
        QTRY_COMPARE(button->x(), inset);
        QCOMPARE(button->property("buttonHeight").toDouble(), buttonHeight);
        QCOMPARE(button->property("small").toBool(), small);
        QCOMPARE(button->property("font").toDouble(), 22.0);
    }

    // The button is 40 × 40 with a 32 × 32 icon that must finish loading. A click passes the
    // button itself to the back-press handler.
    void backButtonRunsTheBackHandler() {
        KitWindow kit;
        QVERIFY(kit.load(R"(BackPressButton { objectName: "back"; x: 10; y: 10 })", 200, 100));
        auto* back = kit.find("back");
        QCOMPARE(back->size(), QSizeF(40, 40));
        QCOMPARE(kit.find("backPressIcon")->size(), QSizeF(32, 32));
        QTRY_COMPARE(kit.find("backPressIcon")->property("status").toInt(), 1);
        QList<QQuickItem*> contexts;
        app_services::AppServices::instance().setBackPressHandler(
            [&contexts](QQuickItem* context) { contexts.append(context); });
        kit.click(back);
        // The handler captures a local list by reference, so it is cleared before the comparison,
        // which could return early.
        app_services::AppServices::instance().setBackPressHandler({});
        QCOMPARE(contexts, QList<QQuickItem*>{back});
    }
};

LUMORA_QML_TEST_MAIN(TestKit)
#include "tst_kit.moc"
