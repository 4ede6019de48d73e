// Toasts: dropped without a screen, placed per screen class, above dialogs, without focus, gone after
// their life on the application's clock.
#include "app_services/app_services.h"
#include "fake_clock.h"
#include "kit_window.h"
#include "qml_warnings.h"

#include "zentrel_snakebar/snackbar.h"
#include "zentrel_snakebar/toast_center.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace app_services;
using namespace zentrel_snakebar;

using namespace std::chrono_literals;

namespace {

// The QML for a window that holds nothing but the overlay, so no other item covers or moves the
// toasts.
const QByteArray overlayOnly = "ToastOverlay { objectName: \"toastOverlay\" }";

// Repeater delegates have no object parent: walk the visual tree.
void collectToasts(QQuickItem* item, QList<QQuickItem*>& shown) {
    // The walk is depth-first and keeps descending below matches. Only visible items named "toast"
    // are counted, so a delegate that is hidden is left out.
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == u"toast" && child->isVisible()) {
            shown.append(child);
        }
        collectToasts(child, shown);
    }
}

// Each call walks the tree again from the content item, so the tests query afresh after every
// change instead of keeping old lists.
QList<QQuickItem*> toasts(const KitWindow& kit) {
    QList<QQuickItem*> shown;
    collectToasts(kit.window()->contentItem(), shown);
    return shown;
}

// The rect is mapped to scene coordinates, so it can be compared with the window's size whatever
// column or overlay the toast sits in.
QRectF sceneRect(QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

// Every test shares the application-wide AppServices and its toast model, which outlive each
// test's window.
class TestToasts : public QObject {
    Q_OBJECT

    // Time stands still unless a test moves it, so no toast expires while a test looks at it.
    testing_support::FakeClock m_clock;

private slots:
    // The clock is handed over before any toast is shown, so every toast's life is counted on
    // m_clock. The model tester is parented to this object and so watches every test in the run.
    void initTestCase() {
        app_services::AppServices::instance().useClock(&m_clock);
        // Checks every change of the toast model, from before its first row, for the whole run.
        new QAbstractItemModelTester(&app_services::AppServices::instance().toasts(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest, this);
    }
    // Resets the services that were given m_clock's address, after the last test has run.
    void cleanupTestCase() { app_services::AppServices::reset(); }
    // Each test starts with an empty model, even if the previous one left toasts that had not
    // expired.
    void cleanup() { app_services::AppServices::instance().toasts().clear(); }

    // A toast shown with no overlay is dropped. The count runs 0, then 1 while the window exists,
    // then 0 again after the window and its overlay are destroyed.
    void droppedBeforeAnyScreen() {
        Snackbar::showError(QStringLiteral("خطا"));
        QCOMPARE(app_services::AppServices::instance().toasts().count(), 0);
        {
            KitWindow kit;
            QVERIFY(kit.load(overlayOnly, 600, 400));
            Snackbar::showError(QStringLiteral("خطا"));
            QCOMPARE(app_services::AppServices::instance().toasts().count(), 1);
        }
        // The overlay went with its window: its toasts went too, and new ones are dropped again.
        QCOMPARE(app_services::AppServices::instance().toasts().count(), 0);
        Snackbar::showSuccess(QStringLiteral("انجام شد"));
        QCOMPARE(app_services::AppServices::instance().toasts().count(), 0);
    }

    // A call from QML goes through the same Snackbar as C++ callers. QTRY is needed because the
    // delegate appears only after events are processed.
    void viewsShowToastsToo() {
        KitWindow kit;
        QVERIFY(kit.load(R"(ToastOverlay {}
            Item { objectName: "view"; function fail() { Snackbar.showError("از نما") } })",
                         900, 500));
        QMetaObject::invokeMethod(kit.find("view"), "fail");
        QTRY_COMPARE(toasts(kit).size(), 1);
        QCOMPARE(toasts(kit).first()->property("text").toString(), QStringLiteral("از نما"));
    }

    // The width is an int here. 700 is the last small width, as in the responsive tests. 380 makes
    // the window narrower than 400 + 16, so the width cap applies.
    void placedPerScreenClass_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("small");
        QTest::newRow("600") << 600 << true;
        QTest::newRow("700") << 700 << true;
        QTest::newRow("701") << 701 << false;
        QTest::newRow("1400") << 1400 << false;
        QTest::newRow("narrow 380") << 380 << true;
    }
    // In every class the toast's bottom sits 24 above the window's bottom. A small window centres
    // the toast with at least 8 on each side. For example, 380 gives min(400, 364) = 364 wide,
    // centred at 190, left at 8. A larger window gives 400 wide with the right edge 64 in from the
    // window's edge.
    void placedPerScreenClass() {
        QFETCH(int, width);
        QFETCH(bool, small);
        const int height = 500;
        KitWindow kit;
        QVERIFY(kit.load(overlayOnly, width, height));
        Snackbar::showError(QStringLiteral("شماره موبایل معتبر نیست"));
        QTRY_COMPARE(toasts(kit).size(), 1);
        // The column lays its toasts out on the next polish.
        QTRY_COMPARE(sceneRect(toasts(kit).first()).bottom(), qreal(height - 24));
        const QRectF rect = sceneRect(toasts(kit).first());
        if (small) {
            QCOMPARE(rect.width(), std::min<qreal>(400, width - 16));
            QCOMPARE(rect.center().x(), width / 2.0);
            QVERIFY(rect.left() >= 8);
        } else {
            QCOMPARE(rect.width(), 400.0);
            QCOMPARE(rect.right(), qreal(width - 64));
        }
    }

    // The two toasts are told apart by their text, because their order in the visual tree is not
    // checked.
    void newerToastsPushOlderOnesUp() {
        KitWindow kit;
        QVERIFY(kit.load(overlayOnly, 1300, 600));
        Snackbar::showError(QStringLiteral("اول"));
        Snackbar::showSuccess(QStringLiteral("دوم"));
        QTRY_COMPARE(toasts(kit).size(), 2);
        QQuickItem* first = nullptr;
        QQuickItem* second = nullptr;
        for (QQuickItem* toast : toasts(kit)) {
            (toast->property("text").toString() == QStringLiteral("اول") ? first : second) = toast;
        }
        QVERIFY(first && second);
        // The newest sits at the edge; the older one moves up, keeping its own margins.
        QTRY_COMPARE(sceneRect(second).bottom(), 600.0 - 24);
        // The gap between stacked toasts is 24, the same as the margin to the window's bottom
        // edge.
        QCOMPARE(sceneRect(first).bottom(), sceneRect(second).top() - 24);
        QCOMPARE(sceneRect(first).right(), 1300.0 - 64);
    }

    // The life is 5000 ms on the fake clock. After 4999 ms the toast is still there. One more
    // millisecond removes the model row at once, checked with QCOMPARE, while the item leaves only
    // after events run, checked with QTRY.
    void closesAfterItsLife() {
        KitWindow kit;
        QVERIFY(kit.load(overlayOnly, 900, 500));
        Snackbar::showSuccess(QStringLiteral("تمرین شما با موفقیت ارسال شد"));
        QTRY_COMPARE(toasts(kit).size(), 1);
        m_clock.advance(4999ms);
        QCOMPARE(app_services::AppServices::instance().toasts().count(), 1);
        QCOMPARE(toasts(kit).size(), 1);
        m_clock.advance(1ms);
        QCOMPARE(app_services::AppServices::instance().toasts().count(), 0);
        QTRY_COMPARE(toasts(kit).size(), 0);
    }

    // Only the progress bar's colour depends on the kind of toast. Radius, text colour and font
    // are expected to be the same for both kinds.
    void looks_data() {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QColor>("accent");
        QTest::newRow("error") << true << QColor::fromRgba(0xFFE8505B);
        QTest::newRow("success") << false << QColor::fromRgba(0xFF004C52);
    }
    void looks() {
        QFETCH(bool, error);
        QFETCH(QColor, accent);
        KitWindow kit;
        QVERIFY(kit.load(overlayOnly, 900, 500));
        // The conditional expression picks which of the two Snackbar calls is made.
        error ? Snackbar::showError(QStringLiteral("پیام")) : Snackbar::showSuccess(QStringLiteral("پیام"));
        QTRY_COMPARE(toasts(kit).size(), 1);
        QQuickItem* toast = toasts(kit).first();
        QCOMPARE(toast->property("radius").toReal(), 12.0);
        auto* message = toast->findChild<QQuickItem*>("toastMessage");
        QCOMPARE(message->property("text").toString(), QStringLiteral("پیام"));
        QCOMPARE(message->property("color").value<QColor>(), QColor::fromRgba(0xDD000000));
        const QFont font = message->property("font").value<QFont>();
        QCOMPARE(font.pixelSize(), 15);
        QCOMPARE(font.weight(), QFont::Normal);
        QCOMPARE(font.family(), QStringLiteral("iransans"));
        auto* progress = toast->findChild<QQuickItem*>("toastProgress");
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->property("color").value<QColor>(), accent);
        // QTRY is used because the icon's status may change after the toast first shows.
        QTRY_COMPARE(toast->findChild<QQuickItem*>("toastIcon")->property("status").toInt(), 1);
    }

    // A modal red popup at z 10 covers the whole window, and a text input holds focus. The toast
    // must be drawn above the popup and must not take the focus.
    void staysAboveDialogsAndTakesNoFocus() {
        KitWindow kit;
        QVERIFY(kit.load(R"(
            TextInput { objectName: "input"; width: 200; height: 30; focus: true }
            Popup {
                objectName: "dialog"; modal: true; z: 10; visible: true
                x: 0; y: 0; width: 900; height: 500
                background: Rectangle { color: "red" }
            }
            ToastOverlay {})",
                         900, 500));
        auto* input = kit.find("input");
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());
        // The centre is checked for red before any toast appears, so the white found later shows
        // the toast is drawn above the dialog.
        QTRY_VERIFY(kit.pixel(kit.window()->contentItem(), QPointF(450, 250)).red() > 200);
        Snackbar::showError(QStringLiteral("خطا"));
        QTRY_COMPARE(toasts(kit).size(), 1);
        QQuickItem* toast = toasts(kit).first();
        // Beside the message, the toast shows white over the red dialog.
        QTRY_COMPARE(kit.pixel(toast, QPointF(toast->width() - 8, 6)), QColor(Qt::white));
        QCOMPARE(kit.window()->activeFocusItem(), input);
    }
};

LUMORA_QML_TEST_MAIN(TestToasts)
#include "tst_toasts.moc"
