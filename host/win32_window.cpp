#include "win32_window.h"

#include "platform/host_platform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {
int g_liveWindows = 0;
} // namespace

// The native window: forwards its events to its Win32Window, as the window procedure does.
class HostNativeWindow final : public QWindow {
public:
    explicit HostNativeWindow(Win32Window* owner)
        : m_owner(owner) {}

    void detach() { m_owner = nullptr; }

protected:
    bool event(QEvent* event) override {
        if (m_owner && m_owner->HandleWindowMessage(this, event)) {
            return true;
        }
        return QWindow::event(event);
    }

private:
    Win32Window* m_owner;
};

Win32Window::Win32Window() {
    ++g_liveWindows;
}

Win32Window::~Win32Window() {
    --g_liveWindows;
    DestroyHostWindow();
}

int Win32Window::liveCount() {
    return g_liveWindows;
}

QMargins Win32Window::defaultFrameMargins() {
    return {8, 31, 8, 8};
}

bool Win32Window::OpenWindow(const QString& title, const Point& origin, const Size& size) {
    DestroyHostWindow();

    auto window = std::make_unique<HostNativeWindow>(this);
    window->setTitle(title);
    window->setFlags(Qt::Window);
    // Qt places and sizes windows in logical pixels and scales them to the monitor itself.
    window->create();
    QMargins frame = window->frameMargins();
    if (frame.isNull()) {
        frame = defaultFrameMargins();
    }
    const QSize client(int(size.width) - frame.left() - frame.right(),
                       int(size.height) - frame.top() - frame.bottom());
    window->resize(client);
    window->setFramePosition(QPoint(int(origin.x), int(origin.y)));
    m_window = std::move(window);

    ApplyThemeFromRegistry(m_window.get());
    return AfterCreate();
}

void Win32Window::DestroyHostWindow() {
    BeforeDestroy();
    if (m_window) {
        m_window->detach();
        if (m_child && m_child->parent() == m_window.get()) {
            m_child->setParent(nullptr);
        }
        m_child = nullptr;
        m_window.reset();
    }
}

QRect Win32Window::ClientArea() const {
    if (!m_window) {
        return {};
    }
    const qreal ratio = m_window->devicePixelRatio();
    return QRect(QPoint(0, 0), m_window->size() * ratio);
}

QWindow* Win32Window::NativeHandle() const {
    return m_window.get();
}

void Win32Window::EmbedChildWindow(QWindow* child) {
    m_child = child;
    if (!m_window || !child) {
        return;
    }
    child->setParent(m_window.get());
    child->setGeometry(QRect(QPoint(0, 0), m_window->size()));
    child->setVisible(true);
    child->requestActivate();
}

bool Win32Window::RevealWindow() {
    if (!m_window) {
        return false;
    }
    m_window->showNormal();
    return true;
}

void Win32Window::onNativeDestroyed() {
    // WM_DESTROY: the window is gone; forget it, then end the loop when asked to.
    DestroyHostWindow();
    if (m_quitWhenClosed) {
        QCoreApplication::exit(0);
    }
}

bool Win32Window::HandleWindowMessage(QWindow* window, QEvent* event) {
    switch (event->type()) {
    case QEvent::Close:
        event->accept();
        // The native window cannot be deleted inside its own event handler.
        QTimer::singleShot(0, QCoreApplication::instance(), [self = this, target = QPointer<QWindow>(window)] {
            if (target && self->m_window.get() == target) {
                self->onNativeDestroyed();
            }
        });
        window->hide();
        return true;
    case QEvent::Resize:
        if (m_child) {
            m_child->setGeometry(QRect(QPoint(0, 0), static_cast<QResizeEvent*>(event)->size()));
        }
        return false;
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
        if (m_child) {
            m_child->requestActivate();
        }
        return false;
    case QEvent::ThemeChange:
    case QEvent::PaletteChange:
        ApplyThemeFromRegistry(window);
        return false;
    default:
        return false;
    }
}

void Win32Window::ApplyThemeFromRegistry(QWindow* window) {
    const auto lightTheme = host_platform::ReadAppsUseLightTheme();
    if (!lightTheme) {
        return;
    }
    host_platform::SetImmersiveDarkMode(reinterpret_cast<void*>(window->winId()), *lightTheme == 0);
}
