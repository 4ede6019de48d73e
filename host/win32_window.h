#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <QPointer>
#include <QWindow>

#include <memory>

class QEvent;


class HostNativeWindow;

// The host's top-level window. On Qt the native window is a QWindow; its events take the place of the
// Windows messages, and the DPI scaling and the message loop are Qt's.
class Win32Window {
public:
    struct Point {
        unsigned x;
        unsigned y;
    };
    struct Size {
        unsigned width;
        unsigned height;
    };

    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the window, hidden, at `origin` with the outer size `size` (logical pixels, frame included).
    // True when the window exists and `AfterCreate` accepted it.
    bool OpenWindow(const QString& title, const Point& origin, const Size& size);
    // Destroys the native window.
    void DestroyHostWindow();
    // The client rectangle, in physical pixels, at (0, 0).
    [[nodiscard]] QRect ClientArea() const;
    [[nodiscard]] QWindow* NativeHandle() const;
    // Makes `child` the only child, filling the client area, with the keyboard focus.
    void EmbedChildWindow(QWindow* child);
    void SetQuitWhenClosed(bool quitWhenClosed) { m_quitWhenClosed = quitWhenClosed; }
    // Shows the window in its normal state.
    bool RevealWindow();

    // The frame a window of this outer size gets when the platform reports none before mapping: the
    // Windows 10 frame, so the first layout is the same on every platform.
    static QMargins defaultFrameMargins();
    static int liveCount();

protected:
    // One event of the native window; true when handled.
    virtual bool HandleWindowMessage(QWindow* window, QEvent* event);
    virtual bool AfterCreate() { return true; }
    virtual void BeforeDestroy() {}
    // Dark title bar when the user's app mode is dark.
    static void ApplyThemeFromRegistry(QWindow* window);

private:
    friend class HostNativeWindow;
    void onNativeDestroyed();

    bool m_quitWhenClosed = false;
    std::unique_ptr<HostNativeWindow> m_window;
    QPointer<QWindow> m_child;
};
