#pragma once

#include <QList>
#include <QPoint>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

namespace testing_support {
class FakeClock;
}

namespace e2e {

// Drives the application in its window as a learner would: it finds what is shown by object name,
// scrolls with the mouse wheel until a thing is in view, clicks at an item's centre, types keys, waits
// for what can be seen, and saves screenshots. Scenarios build on it; extend it here.
class Driver {
public:
    explicit Driver(QQuickWindow* window);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    [[nodiscard]] QQuickWindow* window() const { return m_window; }

    // The first item of that name that is drawn (visible all the way up, not fully transparent; perhaps
    // scrolled out of view), in the pages, the dialogs and the menus; searched under `scope` when given.
    // nullptr when none is.
    [[nodiscard]] QQuickItem* find(const QString& objectName, QQuickItem* scope = nullptr) const;
    // Every drawn item of that name, in drawing order.
    [[nodiscard]] QList<QQuickItem*> findAll(const QString& objectName, QQuickItem* scope = nullptr) const;
    // Whether `item` is shown: visible, not transparent, and with its centre inside the window.
    [[nodiscard]] bool isShown(const QQuickItem* item) const;
    // The text an item shows (its "text" property).
    [[nodiscard]] static QString textOf(const QQuickItem* item);

    // Turns the mouse wheel over the scroll area that holds `item` until the item's centre is inside
    // both; false when it cannot get there.
    bool scrollIntoView(QQuickItem* item);
    // A left click at the centre of `item`, brought into view first (or, for what slides in, once it is
    // shown); false when it does not come into view.
    bool click(QQuickItem* item);
    void clickAt(QPoint windowPoint);
    // One key press per character, as a keyboard layout with those characters would deliver it.
    void typeText(const QString& text);
    void pressKey(Qt::Key key);

    // Waits until the window has drawn a new frame, so what it shows is laid out; false when none comes.
    bool waitForFrame();
    // Runs the event loop until `condition` holds; false when `timeoutMs` passes first.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 10000);
    // Waits for a frame of what the window now shows, then saves it as
    // <build>/test-artifacts/screenshots/<name>.png; gives the path (empty when nothing could be saved).
    QString screenshot(const QString& name);

    // Lets the application's fake clock run while the test waits (QTRY_*, waitFor, clicks): every 10 ms of
    // the event loop it moves on by `step`, so the app's pauses pass without the test sleeping through
    // them. The clock must outlive the driver.
    void letTimeRun(testing_support::FakeClock& clock, std::chrono::milliseconds step);

private:
    QQuickWindow* m_window;
    QTimer m_time;
    bool m_advancing = false;
};

} // namespace e2e
