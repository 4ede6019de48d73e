/*
 * Shows in QML the pages a Router's stack leads to below one anchor path, rebuilding on each
 * changed signal. Setup waits for componentComplete; follow then connects the router, registers
 * this outlet's initial route with it and rebuilds. A rebuild asks pageBelow for every stacked
 * entry, drops pages whose keys no entry yields, creates the top key's page through ChildItems if
 * it is missing, and shows and enables only that one. Pages are matched by key, so an existing
 * instance is reused.
 */
#include "orvanta/routes/router_outlet.h"

#include "orvanta/routes/logging.h"

#include "app_services/app_services.h"

#include "orvanta/routes/overscroll_guard.h"
#include "orvanta/routes/router.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <set>

namespace orvanta::routes {

RouterOutlet::RouterOutlet(QQuickItem* parent)
    : QQuickItem(parent)
    , m_items(this) {
    // The outlet draws nothing itself; only its pages appear.
    setFlag(ItemHasContents, false);
}

// Removes the initial route this outlet registered with the router it follows.
RouterOutlet::~RouterOutlet() {
    if (m_followed && !m_initialRoute.isEmpty()) {
        m_followed->clearInitialRoute(m_anchor);
    }
}

// The router set from QML, or else the application's.
Router* RouterOutlet::router() const {
    return m_router ? m_router.data() : app_services::AppServices::instance().router();
}

void RouterOutlet::setRouter(Router* router) {
    if (m_router == router) {
        return;
    }
    m_router = router;
    emit routerChanged();
    // Before completion, componentComplete does the first follow; setting null later falls back to
    // the application's router.
    if (m_complete) {
        follow(this->router());
    }
}

void RouterOutlet::setAnchor(const QString& anchor) {
    if (m_anchor == anchor) {
        return;
    }
    m_anchor = anchor;
    emit anchorChanged();
    // The initial route is registered before rebuilding, because pageBelow reads the router's
    // initial routes.
    if (m_complete) {
        registerInitialRoute();
        rebuild();
    }
}

void RouterOutlet::setInitialRoute(const QString& route) {
    if (m_initialRoute == route) {
        return;
    }
    m_initialRoute = route;
    emit initialRouteChanged();
    if (m_complete) {
        registerInitialRoute();
        rebuild();
    }
}

QQuickItem* RouterOutlet::currentPage() const {
    for (const Page& page : m_pages) {
        if (page.key == m_currentKey) {
            return page.item;
        }
    }
    return nullptr;
}

// Waiting until now lets the first rebuild see the anchor, router and initial route that QML set.
void RouterOutlet::componentComplete() {
    QQuickItem::componentComplete();
    m_complete = true;
    follow(router());
}

// Pages always take the outlet's size.
void RouterOutlet::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    for (const Page& page : m_pages) {
        if (page.item) {
            page.item->setSize(newGeometry.size());
        }
    }
}

void RouterOutlet::follow(Router* router) {
    // Dropping every connection from the old router keeps one changed signal from causing two
    // rebuilds.
    if (m_followed) {
        disconnect(m_followed, nullptr, this, nullptr);
    }
    m_followed = router;
    if (router) {
        connect(router, &Router::changed, this, &RouterOutlet::rebuild);
    }
    registerInitialRoute();
    rebuild();
}

void RouterOutlet::registerInitialRoute() {
    if (m_followed && !m_initialRoute.isEmpty()) {
        // The lambda holds a copy of the route; later changes register a new one.
        m_followed->setInitialRoute(m_anchor, [route = m_initialRoute] { return route; });
    }
}

void RouterOutlet::rebuild() {
    Router* router = m_followed;
    std::set<QString> live;
    std::optional<OutletPage> top;
    if (router) {
        // Every entry's key stays alive and the last one that reaches the anchor is shown. With
        // the stack "/main/wallet", "/course_content/5" and the anchor "/", the keys are "/main"
        // and "/course_content/5", and "/main" stays hidden.
        for (const RouteEntry& entry : router->stack()) {
            if (auto page = router->pageBelow(entry, m_anchor)) {
                live.insert(page->key);
                top = std::move(page);
            }
        }
    }

    // Pages no open route leads to any more go now; deletion waits for the event loop, so a page whose
    // own handler started this navigation finishes that handler first.
    std::erase_if(m_pages, [&](Page& page) {
        // A page whose item is already gone is dropped as well.
        if (page.item && live.count(page.key)) {
            return false;
        }
        if (page.item) {
            page.item->setVisible(false);
            // Unparenting takes it out of the scene now, even though deletion comes later.
            page.item->setParentItem(nullptr);
            page.item->deleteLater();
        }
        return true;
    });

    QString shown;
    if (top) {
        shown = top->key;
        const bool exists =
            std::any_of(m_pages.begin(), m_pages.end(), [&](const Page& page) { return page.key == shown; });
        if (!exists) {
            if (QQuickItem* item = createPage(*top)) {
                m_pages.push_back(Page{shown, item});
            } else {
                // When creation fails, nothing is shown and currentKey becomes empty.
                shown.clear();
            }
        }
    }
    for (const Page& page : m_pages) {
        // Hidden pages are also disabled, so they take no input.
        page.item->setVisible(page.key == shown);
        page.item->setEnabled(page.key == shown);
    }
    // currentPageChanged fires only when the key changes.
    if (shown != m_currentKey) {
        m_currentKey = shown;
        emit currentPageChanged();
    }
}

QQuickItem* RouterOutlet::createPage(const OutletPage& page) {
    // Each page gets its route values, its pageName as a fallback object name, and a label for the
    // creation warning.
    QQuickItem* item =
        m_items.create(page.node->page,
                       {{QStringLiteral("routeParameters"), page.entry.parameters},
                        {QStringLiteral("routeLocation"), page.entry.location},
                        {QStringLiteral("routeTitle"), page.node->title}},
                       page.node->pageName, QStringLiteral("the page of ") + page.node->fullPath);
    if (item) {
        // Its scroll areas stop hard at their ends, those it makes later included.
        OverscrollGuard::attach(item);
    }
    return item;
}

} // namespace orvanta::routes
