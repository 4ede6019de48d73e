#pragma once

#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>

class QWindow;
class HostNativeWindow;

// The host's top-level window. On Qt the native window is a QWindow whose events take the place of the
// Windows messages; the DPI scaling, the window class and the message loop are Qt's.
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
    // Makes `child` the only child, filling the client area, with the keyboard focus. A child embedded
    // while the window is hidden shows when the window does.
    void EmbedChildWindow(QWindow* child);
    void SetQuitWhenClosed(bool quitWhenClosed) { m_quitWhenClosed = quitWhenClosed; }
    // Shows the window in its normal state and activates it; true when it is shown.
    bool RevealWindow();

    // The frame assumed for a window whose platform reports none before it is mapped (X11 and Wayland):
    // the Windows 10 frame at 96 DPI, so the first layout is the same on every platform.
    static QMargins defaultFrameMargins() { return {8, 31, 8, 8}; }

    // Messages that Qt has no event for: the system's colourisation changed (WM_DWMCOLORIZATIONCOLORCHANGED)
    // and the set of installed fonts changed (WM_FONTCHANGE).
    static QEvent::Type ColorizationChangedMessage();
    static QEvent::Type FontChangeMessage();

    // The window procedure: hands an event of `window` to the Win32Window it belongs to.
    static bool StaticWindowProc(HostNativeWindow* window, QEvent* event);

protected:
    // One event of the native window; true when handled (the event then goes no further).
    virtual bool HandleWindowMessage(QWindow* window, QEvent* event);
    virtual bool AfterCreate() { return true; }
    virtual void BeforeDestroy() {}
    // Dark title bar when the user's app mode is dark.
    static void ApplyThemeFromRegistry(QWindow* window);

private:
    void OnNativeDestroyed();
    void ShowChild();

    bool m_quitWhenClosed = false;
    std::unique_ptr<HostNativeWindow> m_window;
    QPointer<QWindow> m_child;
};
