#include "kit_window.h"
#include "qml_warnings.h"

#include <QFile>
#include <QQuickItem>
#include <QTest>

// The application's pictures, plain and tinted, come through their provider read by the PNG handler:
// showing them loads no image-format plug-in. Its own process, so that nothing else has loaded one.
class TestAssetImages : public QObject {
    Q_OBJECT
private slots:
    void picturesLoadWithoutImagePlugins();
    void unknownPicturesFail_data();
    void unknownPicturesFail();
};

namespace {

QStringList mappedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList plugins;
    if (maps.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : maps.readAll().split('\n')) {
            if (line.contains("/imageformats/")) {
                plugins.append(QString::fromUtf8(line.mid(line.indexOf('/'))));
            }
        }
    }
    return plugins;
}

} // namespace

void TestAssetImages::picturesLoadWithoutImagePlugins() {
    KitWindow kit;
    QVERIFY(kit.load(R"(
Image {
    objectName: "plain"
    width: 130; height: 130
    sourceSize.width: 260; sourceSize.height: 260
    source: AppAssets.image("splash.png")
}
Image {
    objectName: "halfWidth"
    x: 140
    sourceSize.width: 48
    source: AppAssets.image("splash.png")
}
Image {
    objectName: "tinted"
    x: 200; width: 48; height: 48
    source: AppAssets.tinted("close.png", "#ff0000")
}
)",
                     320, 200));
    auto* plain = kit.find(QStringLiteral("plain"));
    auto* halfWidth = kit.find(QStringLiteral("halfWidth"));
    auto* tinted = kit.find(QStringLiteral("tinted"));
    QVERIFY(plain && halfWidth && tinted);
    for (QQuickItem* image : {plain, halfWidth, tinted}) {
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
    }
    // Decoded at the size asked for, keeping the square picture square.
    QCOMPARE(plain->property("implicitWidth").toReal(), 260.0);
    QCOMPARE(halfWidth->property("implicitWidth").toReal(), 48.0);
    QCOMPARE(halfWidth->property("implicitHeight").toReal(), 48.0);
    // Painted: the tinted icon's strokes are red.
    const QImage frame = kit.window()->grabWindow();
    bool red = false;
    for (int y = 0; y < 48 && !red; ++y) {
        for (int x = 200; x < 248 && !red; ++x) {
            const QColor colour = frame.pixelColor(x, y);
            red = colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
        }
    }
    QVERIFY(red);
    QCOMPARE(mappedImagePlugins(), QStringList());
}

void TestAssetImages::unknownPicturesFail_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::newRow("missing file") << QByteArray("AppAssets.image(\"no-such-picture.png\")");
    QTest::newRow("not a plain name") << QByteArray("AppAssets.image(\"../fonts/Vazirmatn-Regular.ttf\")");
}

void TestAssetImages::unknownPicturesFail() {
    QFETCH(QByteArray, source);
    // Qt's image reports the picture the provider refused.
    testing_support::allowQmlWarning(
        QRegularExpression(QStringLiteral(R"(Failed to get image from provider: image://zentrelasset/)")));
    KitWindow kit;
    QVERIFY(kit.load("Image { objectName: \"picture\"; source: " + source + " }", 100, 100));
    auto* picture = kit.find(QStringLiteral("picture"));
    QVERIFY(picture);
    // Null (no source) or Error, never a picture.
    QTRY_VERIFY(picture->property("status").toInt() != 2); // not Loading
    QVERIFY(picture->property("status").toInt() != 1);
}

LUMORA_QML_TEST_MAIN(TestAssetImages)
#include "tst_asset_images.moc"
