#include "win32_window.h"

#include "platform/host_platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>

// The native window: hands its events to its Win32Window, as the window class's procedure does, and turns
// the platform's notifications that Qt has no event for into messages of its own.
class HostNativeWindow final : public QWindow {
public:
    explicit HostNativeWindow(Win32Window* owner)
        : m_owner(owner) {
        // Qt re-reads the font database itself when fonts are installed or removed; the window hears of
        // it as a message, in turn with the others.
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] { postFontChange(); });
    }

    [[nodiscard]] Win32Window* owner() const { return m_owner; }
    void detach() { m_owner = nullptr; }

protected:
    bool event(QEvent* event) override {
        if (event->type() == Win32Window::FontChangeMessage()) {
            m_fontChangePosted = false;
        }
        if (Win32Window::StaticWindowProc(this, event)) {
            return true;
        }
        return QWindow::event(event);
    }

    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override {
        if (eventType == "windows_generic_MSG") {
            switch (host_platform::ClassifyNativeMessage(message)) {
            case host_platform::NativeMessage::ColorizationChanged: {
                QEvent colorization(Win32Window::ColorizationChangedMessage());
                Win32Window::StaticWindowProc(this, &colorization);
                break;
            }
            case host_platform::NativeMessage::FontChanged:
                postFontChange();
                break;
            case host_platform::NativeMessage::Other:
                break;
            }
        }
        return QWindow::nativeEvent(eventType, message, result);
    }

private:
    // Fonts added one after the other (the application registers its weights in a row) are one change:
    // the engine lays its text out again once for all of them.
    void postFontChange() {
        if (!m_fontChangePosted) {
            m_fontChangePosted = true;
            QCoreApplication::postEvent(this, new QEvent(Win32Window::FontChangeMessage()));
        }
    }

    Win32Window* m_owner;
    bool m_fontChangePosted = false;
};

namespace {

// The PNG handler reads the icon directly: with the format named and content detection off, no
// image-format plug-in is loaded to find one that knows it.
QIcon windowIcon() {
    QFile file(QStringLiteral(":/lumora/host/icon.png"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

} // namespace

Win32Window::Win32Window() = default;

Win32Window::~Win32Window() {
    DestroyHostWindow();
}

QEvent::Type Win32Window::ColorizationChangedMessage() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QEvent::Type Win32Window::FontChangeMessage() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool Win32Window::StaticWindowProc(HostNativeWindow* window, QEvent* event) {
    Win32Window* owner = window->owner();
    return owner && owner->HandleWindowMessage(window, event);
}

bool Win32Window::OpenWindow(const QString& title, const Point& origin, const Size& size) {
    DestroyHostWindow();

    auto window = std::make_unique<HostNativeWindow>(this);
    window->setTitle(title);
    window->setFlags(Qt::Window);
    window->setIcon(windowIcon());
    // Qt places and sizes windows in logical pixels and scales them to the monitor itself.
    window->create();
    if (!window->handle()) {
        return false;
    }
    QMargins frame = window->frameMargins();
    if (frame.isNull()) {
        frame = defaultFrameMargins();
    }
    window->resize(int(size.width) - frame.left() - frame.right(),
                   int(size.height) - frame.top() - frame.bottom());
    window->setFramePosition(QPoint(int(origin.x), int(origin.y)));
    host_platform::ApplyExecutableIcon(reinterpret_cast<void*>(window->winId()));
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
    return QRect(QPoint(0, 0), m_window->size() * m_window->devicePixelRatio());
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
    // A child shown inside a hidden window is exposed on X11 all the same: the view would draw a whole
    // frame nobody sees, then draw it again once the window shows. So the child shows with its window,
    // and the first frame it draws is the one on the screen.
    if (m_window->isVisible()) {
        ShowChild();
    }
}

void Win32Window::ShowChild() {
    if (!m_child || m_child->isVisible()) {
        return;
    }
    m_child->setVisible(true);
    m_child->requestActivate();
}

bool Win32Window::RevealWindow() {
    if (!m_window) {
        return false;
    }
    // As ShowWindow(SW_SHOWNORMAL): shown, neither minimised nor maximised, and activated. The window is
    // mapped before its child, so the child's first frame lands in a window already on the screen.
    m_window->showNormal();
    ShowChild();
    m_window->requestActivate();
    return m_window->isVisible();
}

void Win32Window::OnNativeDestroyed() {
    // WM_DESTROY: the window is gone; forget it, then end the loop when asked to.
    DestroyHostWindow();
    if (m_quitWhenClosed) {
        QCoreApplication::exit(0);
    }
}

bool Win32Window::HandleWindowMessage(QWindow* window, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == ColorizationChangedMessage() || type == QEvent::ThemeChange) {
        ApplyThemeFromRegistry(window);
        // Qt's own handling of a theme change goes on; the colourisation message is the host's alone.
        return type != QEvent::ThemeChange;
    }
    switch (type) {
    case QEvent::Close:
        // Closing destroys the window. A QWindow cannot be deleted inside its own event handler, so it is
        // hidden now and destroyed on the next turn of the loop.
        event->accept();
        window->hide();
        QTimer::singleShot(0, QCoreApplication::instance(), [this, target = QPointer<QWindow>(window)] {
            // A window already gone took its Win32Window's interest with it.
            if (target && m_window.get() == target) {
                OnNativeDestroyed();
            }
        });
        return true;
    case QEvent::Resize:
        if (m_child) {
            m_child->setGeometry(QRect(QPoint(0, 0), static_cast<QResizeEvent*>(event)->size()));
        }
        return false;
    case QEvent::WindowActivate:
    case QEvent::FocusIn:
        if (m_child) {
            m_child->requestActivate();
        }
        return false;
    default:
        // DPI changes are Qt's: it moves and scales the window to the rectangle the platform suggests.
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
