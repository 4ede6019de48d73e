/*
 * Builds a tree of RouteNode objects from the route definitions and keeps a stack of open
 * RouteEntry values over it. toNamed and replace resolve a path by matching it, then running the
 * target's guards, and only then change the stack and emit changed. Outlets call pageBelow for
 * each stacked entry to learn which page sits under their anchor, following the initial routes
 * registered for anchors. The AppServices accessors for the router and the navigator are defined
 * here too.
 */
#include "orvanta/routes/router.h"

#include "orvanta/routes/logging.h"

#include "app_services/app_services.h"

#include <QQmlEngine>
#include <QUrl>

namespace orvanta::routes {

namespace {

// Guards that keep redirecting to one another end the navigation here.
constexpr int kMaxRedirects = 16;

// Empty parts are dropped, so "/main//wallet/" gives "main" and "wallet", and "/" gives an empty
// list.
QStringList segmentsOf(const QString& path) {
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// An empty list gives "/".
QString pathOf(const QStringList& segments) {
    return QLatin1Char('/') + segments.join(QLatin1Char('/'));
}

// "/" + "/main" gives "//main", which becomes "/main". The loop repeats because one replace pass
// turns "///" into "//".
QString joinPaths(const QString& parent, const QString& child) {
    QString joined = parent + child;
    while (joined.contains(QLatin1String("//"))) {
        joined.replace(QLatin1String("//"), QLatin1String("/"));
    }
    return joined;
}

// A node's guards are its own, then its parent's full list, so for every node the root's guards
// run last. Children keep `node.get()` as their parent; moving the unique_ptr later does not move
// the node.
std::unique_ptr<RouteNode> buildNode(const RouteDefinition& definition, const RouteNode* parent) {
    auto node = std::make_unique<RouteNode>();
    node->fullPath = parent ? joinPaths(parent->fullPath, definition.path) : definition.path;
    node->segments = segmentsOf(node->fullPath);
    node->pageName = definition.pageName;
    node->page = definition.page;
    node->title = definition.title;
    node->guards = definition.middlewares;
    if (parent) {
        node->guards.insert(node->guards.end(), parent->guards.begin(), parent->guards.end());
    }
    node->parent = parent;
    for (const RouteDefinition& child : definition.children) {
        node->children.push_back(buildNode(child, node.get()));
    }
    return node;
}

// Finds the node whose full path matches `segments` entirely, binding the ":name" segments.
const RouteNode* matchNode(const RouteNode* node, const QStringList& segments, QVariantMap& parameters) {
    // A child's full path extends its parent's, so a node longer than the path rules out its whole
    // subtree.
    if (node->segments.size() > segments.size()) {
        return nullptr;
    }
    QVariantMap bound;
    for (qsizetype i = 0; i < node->segments.size(); ++i) {
        const QString& own = node->segments.at(i);
        if (own.startsWith(QLatin1Char(':'))) {
            // The value is percent-decoded, so "/course_content/a%2Fb" binds "a/b" while still
            // matching only one segment.
            bound.insert(own.mid(1), QUrl::fromPercentEncoding(segments.at(i).toUtf8()));
        } else if (own != segments.at(i)) {
            return nullptr;
        }
    }
    // Every full path repeats its ancestors' segments, so the node that matches binds all
    // parameters itself. Otherwise children are tried in definition order, and the first match
    // wins.
    if (node->segments.size() == segments.size()) {
        parameters = bound;
        return node;
    }
    for (const auto& child : node->children) {
        if (const RouteNode* found = matchNode(child.get(), segments, parameters)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// Only a definition whose path is "/" is used, and its children form the tree. With several, the
// last wins; with none, the root is empty.
Router::Router(const std::vector<RouteDefinition>& routes, QObject* parent)
    : QObject(parent) {
    RouteDefinition root;
    for (const RouteDefinition& route : routes) {
        if (route.path == QLatin1String("/")) {
            root = route;
        }
    }
    root.path = QStringLiteral("/");
    m_root = buildNode(root, nullptr);
    // The root has no segments, so "/" matches it and the stack starts with the root entry.
    if (auto start = match(QStringLiteral("/"))) {
        m_stack.push_back(std::move(*start));
    }
    connect(&m_dialogs, &zentrel_widgets::DialogHost::openChanged, this, &Router::dialogsChanged);
}

Router::~Router() = default;

// A QML singleton factory that hands out the composition root's router, with C++ ownership so the
// engine does not delete it.
Router* Router::create(QQmlEngine*, QJSEngine*) {
    Router* router = app_services::AppServices::instance().router();
    if (router) {
        QQmlEngine::setObjectOwnership(router, QQmlEngine::CppOwnership);
    }
    return router;
}

QString Router::location() const {
    return m_stack.empty() ? QStringLiteral("/") : m_stack.back().location;
}

std::optional<RouteEntry> Router::match(const QString& path) const {
    const QStringList segments = segmentsOf(path);
    QVariantMap parameters;
    const RouteNode* target = matchNode(m_root.get(), segments, parameters);
    if (!target) {
        return std::nullopt;
    }
    RouteEntry entry;
    // The id counter is mutable, so each match, even one later cancelled or redirected, takes a
    // new id.
    entry.id = m_nextId++;
    entry.location = pathOf(segments);
    entry.pattern = target->fullPath;
    entry.parameters = parameters;
    entry.title = target->title;
    // Walking up the parents and inserting at the front leaves the root first and the target last.
    for (const RouteNode* node = target; node; node = node->parent) {
        entry.chain.insert(entry.chain.begin(), node);
    }
    return entry;
}

// Up to 16 hops are made. A guard returning the same path lets the next guard run, a different
// path restarts matching with it, and nothing cancels. For example, a guard on "/main" returning
// "/login" makes the next hop match "/login" and run its guards.
std::optional<RouteEntry> Router::resolve(QString path) const {
    for (int hop = 0; hop < kMaxRedirects; ++hop) {
        std::optional<RouteEntry> entry = match(path);
        if (!entry) {
            return std::nullopt;
        }
        const RouteNode* target = entry->chain.back();
        bool redirected = false;
        for (const RouteGuard& guard : target->guards) {
            const std::optional<QString> next = guard(path);
            if (!next) {
                return std::nullopt;
            }
            if (*next != path) {
                path = *next;
                redirected = true;
                break;
            }
        }
        if (!redirected) {
            return entry;
        }
    }
    qCWarning(lcRoutes, "router: route guards keep redirecting; the navigation is cancelled");
    return std::nullopt;
}

void Router::pushResolved(RouteEntry entry) {
    // Opening "/main/wallet" while it is already open removes the older entry, so the route moves
    // to the top instead of appearing twice.
    std::erase_if(m_stack, [&](const RouteEntry& open) { return open.location == entry.location; });
    m_stack.push_back(std::move(entry));
    emit changed();
}

bool Router::toNamed(const QString& path) {
    std::optional<RouteEntry> entry = resolve(path);
    if (!entry) {
        return false;
    }
    pushResolved(std::move(*entry));
    return true;
}

bool Router::replace(const QString& path) {
    // The guards run before the top entry goes: a cancelled replacement leaves the stack as it was
    // instead of without a page.
    std::optional<RouteEntry> entry = resolve(path);
    if (!entry) {
        return false;
    }
    // pushResolved still removes any lower entry with the same location as the new one.
    if (!m_stack.empty()) {
        m_stack.pop_back();
    }
    pushResolved(std::move(*entry));
    return true;
}

// The last entry is never removed this way, so back cannot empty the stack.
void Router::back() {
    if (m_stack.size() > 1) {
        m_stack.pop_back();
        emit changed();
    }
}

bool Router::isDialogOpen() const {
    return m_dialogs.isOpen();
}

void Router::closeAllDialogs() {
    m_dialogs.closeAll();
}

// Keyed by the anchor's full path; a second call for the same anchor replaces the first.
void Router::setInitialRoute(const QString& anchor, std::function<QString()> initial) {
    m_initialRoutes[anchor] = std::move(initial);
}

void Router::clearInitialRoute(const QString& anchor) {
    m_initialRoutes.erase(anchor);
}

// Extends the entry through the anchors' initial routes, then returns the chain node just below
// `anchor` and a key made of that many leading location segments. With the entry "/main", an
// initial route "/main/dashboard" and the anchor "/main", the result is node "/main/dashboard"
// with key "/main/dashboard"; with the anchor "/", it is node "/main" with key "/main".
std::optional<OutletPage> Router::pageBelow(const RouteEntry& entry, const QString& anchor) const {
    RouteEntry effective = entry;
    // An entry that ends at an anchor goes on with that anchor's initial route, as often as that leads on.
    for (int depth = 0; depth < kMaxRedirects; ++depth) {
        // Looked up by the last node's pattern, such as "/main", not by its location.
        const auto initial = m_initialRoutes.find(effective.chain.back()->fullPath);
        if (initial == m_initialRoutes.end() || !initial->second) {
            break;
        }
        std::optional<RouteEntry> next = match(initial->second());
        // The initial route must strictly extend the current chain, so one pointing up or sideways
        // stops the walk instead of looping.
        if (!next || next->chain.size() <= effective.chain.size() ||
            !std::equal(effective.chain.begin(), effective.chain.end(), next->chain.begin())) {
            break;
        }
        // Keeps the opened entry's id, so the result still compares equal to it.
        next->id = entry.id;
        // insert overwrites, so the opened entry's values win over same-named values of the
        // initial route.
        for (auto it = effective.parameters.cbegin(); it != effective.parameters.cend(); ++it) {
            next->parameters.insert(it.key(), it.value());
        }
        effective = std::move(*next);
    }
    // The anchor needs a node below it; an entry ending at the anchor gives nothing.
    for (std::size_t i = 0; i + 1 < effective.chain.size(); ++i) {
        if (effective.chain[i]->fullPath == anchor) {
            const RouteNode* node = effective.chain[i + 1];
            const QStringList segments = segmentsOf(effective.location);
            // For node "/course_content/:course_content_id", the location "/course_content/5"
            // gives the key "/course_content/5", so other values make other page instances.
            return OutletPage{node, pathOf(segments.mid(0, node->segments.size())), effective};
        }
    }
    return std::nullopt;
}

} // namespace orvanta::routes

// qobject_cast gives null when the stored object is no Router.
orvanta::routes::Router* app_services::AppServices::router() const {
    return qobject_cast<orvanta::routes::Router*>(m_router.data());
}

void app_services::AppServices::setRouter(orvanta::routes::Router* router) {
    m_router = router;
}

// A separately set navigator comes first; otherwise the router serves as the navigator.
orvanta::routes::Navigator* app_services::AppServices::navigator() const {
    if (m_navigator) {
        return m_navigator;
    }
    return router();
}
