#include "test_window.h"

#include "qml_test_support.h"
#include "qml_warnings.h"

#include <QAbstractAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

namespace testing_support {

namespace {

// Drives the process's animations with a clock that jumps a minute a frame, longer than any animation of
// the application runs (the longest, a toast's bar, runs 5 s), so each one ends at the first frame after
// it starts. A minute, not more: an animation counts its time in int milliseconds, and an endless one
// (a spinner) must not run past that in a test's life.
class InstantAnimationDriver final : public QAnimationDriver {
public:
    explicit InstantAnimationDriver(QObject* parent)
        : QAnimationDriver(parent) {
        m_frame.setInterval(16);
        QObject::connect(&m_frame, &QTimer::timeout, this, [this] {
            m_elapsed += kJumpMs;
            advance();
        });
    }
    [[nodiscard]] qint64 elapsed() const override { return m_elapsed; }

protected:
    void start() override {
        QAnimationDriver::start();
        m_frame.start();
    }
    void stop() override {
        m_frame.stop();
        QAnimationDriver::stop();
    }

private:
    static constexpr qint64 kJumpMs = 60'000;
    QTimer m_frame;
    qint64 m_elapsed = 0;
};

bool g_driverInstalled = false;

} // namespace

void turnAnimationsOff() {
    if (g_driverInstalled) {
        return;
    }
    g_driverInstalled = true;
    watchQmlWarnings();
    // Lives as long as the application, as the animations it drives may; the application deletes it,
    // which takes it out of service again.
    (new InstantAnimationDriver(QCoreApplication::instance()))->install();
}

TestWindow::TestWindow(std::unique_ptr<QQmlEngine> engine)
    : m_engine(std::move(engine)) {
    turnAnimationsOff();
    watchQmlWarnings();
}

TestWindow::TestWindow()
    : TestWindow(createQmlEngine()) {}

TestWindow::~TestWindow() {
    destroyWindow();
}

void TestWindow::destroyWindow() {
    delete m_window;
    m_window = nullptr;
}

bool TestWindow::load(const QByteArray& imports, const QByteArray& body, int width, int height) {
    const QByteArray qml = "import QtQuick\n"
                           "import QtQuick.Window\n" +
                           imports +
                           "\nWindow {\n"
                           "  width: " +
                           QByteArray::number(width) + "; height: " + QByteArray::number(height) +
                           "\n"
                           "  visible: true\n"
                           "  color: \"white\"\n"
                           "  Item {\n"
                           "    objectName: \"root\"\n"
                           "    anchors.fill: parent\n"
                           "    LayoutMirroring.enabled: true\n"
                           "    LayoutMirroring.childrenInherit: true\n" +
                           body + "\n  }\n}\n";
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/tests/TestWindow.qml")));
    m_window = qobject_cast<QQuickWindow*>(component.create());
    if (!m_window) {
        qWarning().noquote() << component.errorString();
        return false;
    }
    return QTest::qWaitForWindowExposed(m_window);
}

QQuickItem* TestWindow::root() const {
    return find(QStringLiteral("root"));
}

namespace {

QQuickItem* findItem(QQuickItem* item, const QString& objectName) {
    if (!item) {
        return nullptr;
    }
    if (item->objectName() == objectName) {
        return item;
    }
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findItem(child, objectName)) {
            return found;
        }
    }
    return nullptr;
}

void collectItems(QQuickItem* item, const QString& objectName, QList<QQuickItem*>& found) {
    if (item->objectName() == objectName) {
        found.append(item);
    }
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        collectItems(child, objectName, found);
    }
}

} // namespace

QList<QQuickItem*> TestWindow::findItems(const QString& objectName) const {
    QList<QQuickItem*> found;
    if (m_window) {
        collectItems(m_window->contentItem(), objectName, found);
    }
    return found;
}

QObject* TestWindow::findObject(const QString& objectName) const {
    if (!m_window) {
        return nullptr;
    }
    if (QObject* found = m_window->findChild<QObject*>(objectName)) {
        return found;
    }
    return findItem(m_window->contentItem(), objectName);
}

void TestWindow::waitUntilPlaced(const QQuickItem* item) {
    // Where an item stands is settled only once the positioners and layouts above it have laid out the
    // last change (rows a model has just made stand at 0 until then).
    for (const QQuickItem* above = item; above; above = above->parentItem()) {
        if (QQuickTest::qIsPolishScheduled(above)) {
            QQuickTest::qWaitForPolish(above);
        }
    }
}

void TestWindow::click(QQuickItem* item) const {
    waitUntilPlaced(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void TestWindow::type(QQuickItem* item, const QString& text) const {
    click(item);
    typeText(text);
}

void TestWindow::typeText(const QString& text) const {
    for (const QChar c : text) {
        const auto key = c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, m_window, key, QString(c), Qt::NoModifier);
    }
}

void TestWindow::resize(int width, int height) const {
    m_window->resize(width, height);
    QTRY_COMPARE(m_window->width(), width);
}

QColor TestWindow::pixel(QQuickItem* item, QPointF point) const {
    const QImage image = m_window->grabWindow();
    const QPointF scene = item->mapToScene(point) * m_window->devicePixelRatio();
    return image.pixelColor(scene.toPoint());
}

} // namespace testing_support
