// Screenshots of every kit component in every state, with toasts, at the small and the large screen
// class: build/test-artifacts/screenshots/kit_gallery_<class>.png.
#include "app_services/app_services.h"
#include "image_server.h"
#include "kit_window.h"
#include "qml_warnings.h"
#include "screenshot.h"

#include "zentrel_snakebar/snackbar.h"
#include "zentrel_snakebar/toast_center.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include "fake_clock.h"

using namespace app_services;
using namespace zentrel_snakebar;

namespace {

// Builds a 320 by 180 PNG in memory, a two-colour gradient with a white circle of radius 40 at its
// centre, for the image server to serve as the gallery's banner.
QByteArray bannerPng() {
    QImage image(320, 180, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 320, 180);
    gradient.setColorAt(0, QColor(0xFF004C52));
    gradient.setColorAt(1, QColor(0xFF3275BB));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(160, 90), 40, 40);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestKitGallery : public QObject {
    Q_OBJECT

    testing_support::FakeClock m_clock;

private slots:
    // The fake clock is installed before any window loads, and cleanupTestCase resets the services
    // before this object, and m_clock with it, goes away.
    void initTestCase() { app_services::AppServices::instance().useClock(&m_clock); }
    void cleanupTestCase() { app_services::AppServices::reset(); }

    // Each row gives the window's width and height and the screenshot's name: 640 by 2000 for the
    // small class, 1320 by 1700 for the large one.
    void gallery_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("name");
        QTest::newRow("small") << 640 << 2000 << "kit_gallery_small";
        QTest::newRow("large") << 1320 << 1700 << "kit_gallery_large";
    }
    void gallery() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, name);
        ImageServer server;
        server.route("/gallery/banner.png", 200, bannerPng());
        // Qt's image reports the failed fetch of the gallery's failing picture.
        testing_support::allowQmlWarning(QRegularExpression(
            QStringLiteral(R"(Error transferring http://cdn\.example\.com/gallery/missing\.png)")));
        KitWindow kit;
        QVERIFY(kit.load(
            "Loader { objectName: \"gallery\"; anchors.fill: parent; source: \"file://" LUMORA_TEST_DATA_DIR
            "/KitGallery.qml\" }",
            width, height));
        auto* loader = kit.find("gallery");
        // The Loader brings in its source while the event loop runs, so its item is waited for
        // before anything in it is looked up.
        QTRY_VERIFY(loader->property("item").value<QQuickItem*>());
        auto* gallery = loader->property("item").value<QQuickItem*>();
        QTRY_VERIFY(
            kit.find("loadedImage")->property("failed").toBool() == false &&
            kit.find("loadedImage")->findChild<QQuickItem*>("zentrelFadeInImageNetwork")->isVisible());
        QTRY_VERIFY(kit.find("failedImage")->property("failed").toBool());

        // While the server holds requests, the slow picture's fetch stays pending. Waiting for
        // exactly one held request shows the fetch reached the server, so the image is still
        // loading when the screenshot is taken.
        server.setHolding(true);
        gallery->setProperty("loadingAddress", QStringLiteral("http://cdn.example.com/gallery/slow.png"));
        QTRY_COMPARE(server.heldCount(), 1);
        QVERIFY(kit.find("loadingImage")->property("loading").toBool());

        // The inner input takes the focus, since that is the item whose focus floats the field's
        // label.
        auto* focused = kit.find("focusedField")->findChild<QQuickItem*>("zentrelTextFieldInput");
        focused->forceActiveFocus();
        Snackbar::showError(QStringLiteral("شماره موبایل وارد شده معتبر نیست"));
        Snackbar::showSuccess(QStringLiteral("تمرین شما با موفقیت ارسال شد"));
        // What the picture shows has reached its end state: the floating label, the faded-in picture and
        // the progress bars' fills.
        auto* focusedLabel = kit.find("focusedField")->findChild<QQuickItem*>("zentrelTextFieldLabel");
        QTRY_COMPARE(focusedLabel->scale(), 0.75);
        QTRY_COMPARE(kit.find("loadedImage")->findChild<QQuickItem*>("zentrelFadeInImageNetwork")->opacity(),
                     1.0);
        const auto fills = gallery->findChildren<QQuickItem*>("zentrelProgressFill");
        QCOMPARE(fills.size(), 3);
        for (QQuickItem* fill : fills) {
            // The fill's third ancestor is read as the bar that carries percent. The expected
            // width clamps percent to 0..100 of the track, so on a 200-wide track 40 gives 80 and
            // 150 gives 200.
            QQuickItem* bar = fill->parentItem()->parentItem()->parentItem();
            const qreal full = fill->parentItem()->width();
            QTRY_COMPARE(fill->width(), full * qBound(0.0, bar->property("percent").toReal(), 100.0) / 100);
        }

        const QString path = testing_support::saveScreenshot(kit.window(), name);
        // An empty path means the screenshot was not saved.
        QVERIFY(!path.isEmpty());
        qInfo().noquote() << "screenshot:" << path;
        // Toasts are cleared and held requests released before the server and window go out of
        // scope, so the next row starts with no toasts and no pending fetch.
        app_services::AppServices::instance().toasts().clear();
        server.setHolding(false);
        server.release();
    }
};

LUMORA_QML_TEST_MAIN(TestKitGallery)
#include "tst_kit_gallery.moc"
