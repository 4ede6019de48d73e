/*
 * Builds the router and the QML root item, hangs the root under the window's content item, keeps
 * it sized to the window, and sends both the platform back key and every app-bar back button to
 * the services' back navigation. run must be called once after construction, and nothing is shown
 * until it is. The destructor undoes that work: it removes the event filter, deletes the root, and
 * clears the services' router only if it is still this one's.
 */
#include "orvanta/main_screen_managment.h"

#include "orvanta/logging.h"

#include "orvanta/routes/app_pages.h"
#include "orvanta/routes/back_action.h"
#include "orvanta/routes/router.h"
#include "orvanta/screens/root/root_view.h"

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace orvanta {

namespace {
const QUrl kRootQml(QStringLiteral("qrc:/qt/qml/Orvanta/Screens/Root/MainScreenManagement.qml"));
}

MainScreenManagement::MainScreenManagement(QQmlEngine* engine, QQuickWindow* window, QObject* parent,
                                           app_services::AppServices& services)
    : QObject(parent)
    , m_services(services)
    , m_engine(engine)
    , m_window(window) {}

MainScreenManagement::~MainScreenManagement() {
    if (m_window) {
        m_window->removeEventFilter(this);
    }
    delete m_root;
    // Another instance may have set its own router since; only a pointer that would dangle once
    // m_router is destroyed is cleared.
    if (m_services.router() == m_router.get()) {
        m_services.setRouter(nullptr);
    }
}

bool MainScreenManagement::run() {
    // Without an engine or a window nothing is built, and the services' router stays as it was.
    if (!m_engine || !m_window) {
        return false;
    }
    m_router = std::make_unique<routes::Router>(routes::AppPages::routes());
    // The view of "/" comes from a lambda, so the root view's choice is read from the services
    // when the router calls it, not here.
    m_router->setInitialRoute(QStringLiteral("/"), [this] { return screens::root::getInitView(m_services); });
    m_services.setRouter(m_router.get());

    QQmlComponent component(m_engine, kRootQml, QQmlComponent::PreferSynchronous);
    // beginCreate leaves the root incomplete, so its parent, its size and the dialogs' parent item
    // are set before completeCreate runs its bindings and completion handlers.
    QObject* object = component.beginCreate(m_engine->rootContext());
    auto* root = qobject_cast<QQuickItem*>(object);
    if (!root) {
        // The created object is deleted here when it is not a QQuickItem, since nothing else holds
        // it.
        delete object;
        qCWarning(lcOrvanta).noquote() << "root: cannot create the root element:" << component.errorString();
        return false;
    }
    // C++ ownership keeps the QML engine's garbage collector off the root; the destructor deletes
    // it.
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
    // The QObject parent ties the root's lifetime to the window's content item, and the parent
    // item makes it drawn there.
    root->setParent(m_window->contentItem());
    root->setParentItem(m_window->contentItem());
    m_root = root;
    fitRoot();
    m_router->dialogs().setParentItem(root);
    component.completeCreate();

    // fitRoot reads both sides each time, so one slot serves both signals.
    connect(m_window, &QQuickWindow::widthChanged, this, &MainScreenManagement::fitRoot);
    connect(m_window, &QQuickWindow::heightChanged, this, &MainScreenManagement::fitRoot);
    // The window offers every key to the interceptor first: a platform back request goes only there.
    m_window->installEventFilter(this);
    // Every back button of the app bars runs the same routine.
    m_services.setBackPressHandler([this](QQuickItem*) { m_services.backNavigation().backAction(); });
    return true;
}

void MainScreenManagement::fitRoot() {
    if (m_root && m_window) {
        m_root->setSize(QSizeF(m_window->width(), m_window->height()));
    }
}

QQuickItem* MainScreenManagement::rootItem() const {
    return m_root;
}

bool MainScreenManagement::myInterceptor() {
    m_services.backNavigation().backAction();
    return true;
}

bool MainScreenManagement::eventFilter(QObject* watched, QEvent* event) {
    // The type first: the window still sends events (its hiding) while it is destroyed, when it is no
    // longer a QQuickWindow that its guard may be read as.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched == m_window) {
        // Back is swallowed on release as well, so neither event reaches the window's items; only
        // the press runs the back action.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Back) {
            if (event->type() == QEvent::KeyPress) {
                return myInterceptor();
            }
            return true;
        }
    }
    // Every other event passes on unchanged.
    return QObject::eventFilter(watched, event);
}

} // namespace orvanta
