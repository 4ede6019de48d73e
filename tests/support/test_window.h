#pragma once

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include <memory>

class QQmlEngine;

namespace testing_support {

// Makes every animation of the process reach its end at its next frame, so a test reads end states
// instead of waiting for them. Takes effect only when called before the first Qt Quick window exists
// (the scene graph brings its own timing otherwise); later calls change nothing.
void turnAnimationsOff();

// A window as the application shows its pages: a white window whose root item ("root") is mirrored
// right to left for all it holds, with the application's QML modules, style and font, and animations
// off. Every GUI test builds on it.
class TestWindow {
public:
    explicit TestWindow(std::unique_ptr<QQmlEngine> engine);
    TestWindow();
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    // A window of the given size whose root holds `body`, after `imports` (QML import lines); false
    // (with a warning) when it does not load or never shows.
    bool load(const QByteArray& imports, const QByteArray& body, int width, int height);

    [[nodiscard]] QQuickWindow* window() const { return m_window; }
    // Closes and deletes the window now, before the engine goes.
    void destroyWindow();
    [[nodiscard]] QQmlEngine* engine() const { return m_engine.get(); }
    [[nodiscard]] QQuickItem* root() const;

    // The first object of that name anywhere in the window: object children first (dialogs are
    // objects, not items), then the items as they are drawn, which also holds what a Repeater made.
    [[nodiscard]] QObject* findObject(const QString& objectName) const;
    template <class T = QQuickItem> T* find(const QString& objectName) const {
        return qobject_cast<T*>(findObject(objectName));
    }
    // Every item of that name in the window, as drawn (dialogs and repeated items included).
    [[nodiscard]] QList<QQuickItem*> findItems(const QString& objectName) const;

    // Waits until the positioners and layouts above `item` have placed it.
    static void waitUntilPlaced(const QQuickItem* item);
    // A left click in the middle of `item`, once it is placed.
    void click(QQuickItem* item) const;
    // Focuses `item` by a click and types `text` into it.
    void type(QQuickItem* item, const QString& text) const;
    // Types `text` into whatever has the focus, one key press per character as a keyboard layout with
    // those characters would deliver it (Persian digits too).
    void typeText(const QString& text) const;
    void resize(int width, int height) const;
    // The window's colour at `point` of `item`, as drawn.
    [[nodiscard]] QColor pixel(QQuickItem* item, QPointF point) const;

private:
    std::unique_ptr<QQmlEngine> m_engine;
    QQuickWindow* m_window = nullptr;
};

} // namespace testing_support
