#include "e2e_driver.h"

#include "fake_clock.h"
#include "screenshot.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QWheelEvent>
#include <QtTest>

namespace e2e {

namespace {

void collect(QQuickItem* item, const QString& objectName, QList<QQuickItem*>& found) {
    if (!item || !item->isVisible() || item->opacity() <= 0) {
        return;
    }
    if (item->objectName() == objectName) {
        found.append(item);
    }
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        collect(child, objectName, found);
    }
}

// The nearest scroll area around `item`.
QQuickItem* flickableOf(QQuickItem* item) {
    for (QQuickItem* up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        if (up->inherits("QQuickFlickable")) {
            return up;
        }
    }
    return nullptr;
}

} // namespace

Driver::Driver(QQuickWindow* window)
    : m_window(window) {}

Driver::~Driver() = default;

void Driver::letTimeRun(testing_support::FakeClock& clock, std::chrono::milliseconds step) {
    m_time.disconnect();
    m_time.setInterval(10);
    QObject::connect(&m_time, &QTimer::timeout, [this, &clock, step] {
        // The clock runs the event loop as it moves; a tick that comes meanwhile is not another step.
        if (m_advancing) {
            return;
        }
        m_advancing = true;
        clock.advance(step);
        m_advancing = false;
    });
    m_time.start();
}

QList<QQuickItem*> Driver::findAll(const QString& objectName, QQuickItem* scope) const {
    QList<QQuickItem*> found;
    // Pages, and the window's overlay with its dialogs and menus, all hang below the content item.
    collect(scope ? scope : m_window->contentItem(), objectName, found);
    return found;
}

QQuickItem* Driver::find(const QString& objectName, QQuickItem* scope) const {
    const QList<QQuickItem*> found = findAll(objectName, scope);
    return found.isEmpty() ? nullptr : found.first();
}

bool Driver::isShown(const QQuickItem* item) const {
    if (!item || !item->isVisible()) {
        return false;
    }
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (up->opacity() <= 0) {
            return false;
        }
    }
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    return QRectF(0, 0, m_window->width(), m_window->height()).contains(centre);
}

QString Driver::textOf(const QQuickItem* item) {
    return item ? item->property("text").toString() : QString();
}

bool Driver::waitForFrame() {
    QSignalSpy drawn(m_window, &QQuickWindow::frameSwapped);
    m_window->update();
    return drawn.wait(5000);
}

bool Driver::scrollIntoView(QQuickItem* item) {
    // Positions are those of the frame drawn last: laid out, as the learner sees them.
    waitForFrame();
    QQuickItem* area = flickableOf(item);
    if (!area) {
        return isShown(item);
    }
    // Where the centre should come to lie: inside the area, clear of its edges.
    const QRectF view =
        area->mapRectToScene(QRectF(0, 0, area->width(), area->height())).adjusted(0, 24, 0, -24);
    const auto centreY = [item] {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).y();
    };
    // A notch of the wheel at a time, until the centre is well inside or the area moves no further.
    for (int notch = 0; notch < 200; ++notch) {
        const qreal y = centreY();
        if (y >= view.top() && y <= view.bottom()) {
            return isShown(item);
        }
        const QPointF at = view.center();
        QWheelEvent wheel(at, m_window->mapToGlobal(at), QPoint(), QPoint(0, y > view.bottom() ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // On the clicks' timeline: a scroll area ignores a notch that is not later than the input before.
        QTest::lastMouseTimestamp += 100;
        wheel.setTimestamp(ulong(QTest::lastMouseTimestamp));
        QGuiApplication::sendEvent(m_window, &wheel);
        if (!waitFor([&] { return centreY() != y; }, 1000)) {
            return false;
        }
        waitForFrame();
    }
    return false;
}

bool Driver::click(QQuickItem* item) {
    if (!item) {
        return false;
    }
    // Something that slides in (a drawer, a menu) is clicked once it has come to rest in the window.
    if (!scrollIntoView(item) && !waitFor([&] { return isShown(item); }, 5000)) {
        return false;
    }
    waitForFrame();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    clickAt(centre.toPoint());
    return true;
}

void Driver::clickAt(QPoint windowPoint) {
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, windowPoint);
}

void Driver::typeText(const QString& text) {
    for (const QChar c : text) {
        const auto key = c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, m_window, key, QString(c), Qt::NoModifier);
    }
}

void Driver::pressKey(Qt::Key key) {
    QTest::keyClick(m_window, key);
}

bool Driver::waitFor(const std::function<bool()>& condition, int timeoutMs) {
    return QTest::qWaitFor(condition, timeoutMs);
}

QString Driver::screenshot(const QString& name) {
    // A frame that shows the latest state: the next one after everything pending has run.
    QCoreApplication::processEvents();
    if (!QTest::qWaitForWindowExposed(m_window) || !waitForFrame()) {
        return QString();
    }
    return testing_support::saveScreenshot(m_window, name);
}

} // namespace e2e
