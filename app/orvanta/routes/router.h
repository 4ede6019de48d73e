#pragma once

#include "orvanta/routes/navigator.h"
#include "orvanta/routes/route_definition.h"
#include "orvanta/routes/route_entry.h"
#include "zentrel_widgets/dialog_host.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace orvanta::routes {

// One page of the joined route tree.
struct RouteNode {
    QString fullPath; // "/main/package_details/:package_id"
    QStringList segments;
    QString pageName;
    QUrl page;
    QString title;
    std::vector<RouteGuard> guards; // its own, then its parent's
    const RouteNode* parent = nullptr;
    std::vector<std::unique_ptr<RouteNode>> children;
};

// What an outlet shows for one open route: the page right below its anchor, and the entry it came from.
struct OutletPage {
    const RouteNode* node = nullptr;
    // Names the page instance: its route with the values of the entry ("/main", "/course_content/5").
    QString key;
    RouteEntry entry;
};

// The application's router: a stack of open routes over the route tree.
// - Opening a path matches it (a ":name" segment matches any one segment and binds the parameter), runs
//   the target's guards in order (a redirect restarts with the new path's guards; nothing cancels), and
//   puts the entry on top after removing an entry of the same location, so a route is never twice open.
// - Replacing resolves the path the same way first, and only then takes the top entry off.
// - Going back removes the top entry while more than one is open.
// - Outlets show, for their anchor, the page below it of the topmost entry that passes through it; an
//   entry that ends at an anchor continues with the anchor's initial route, asked anew at each rebuild.
class Router : public QObject, public Navigator {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString location READ location NOTIFY changed)
    Q_PROPERTY(bool dialogOpen READ isDialogOpen NOTIFY dialogsChanged)

public:
    explicit Router(const std::vector<RouteDefinition>& routes, QObject* parent = nullptr);
    ~Router() override;

    // The application's router (the composition root's), for QML.
    static Router* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] QString location() const override;
    Q_INVOKABLE bool toNamed(const QString& path) override;
    Q_INVOKABLE bool replace(const QString& path) override;
    Q_INVOKABLE void back() override;
    [[nodiscard]] bool isDialogOpen() const override;
    Q_INVOKABLE void closeAllDialogs() override;

    [[nodiscard]] zentrel_widgets::DialogHost& dialogs() { return m_dialogs; }
    [[nodiscard]] const std::vector<RouteEntry>& stack() const { return m_stack; }
    // Matches `path` against the tree, without guards.
    [[nodiscard]] std::optional<RouteEntry> match(const QString& path) const;
    [[nodiscard]] const RouteNode* root() const { return m_root.get(); }

    // The route an outlet anchored at `anchor` starts at, asked at each rebuild.
    void setInitialRoute(const QString& anchor, std::function<QString()> initial);
    void clearInitialRoute(const QString& anchor);
    [[nodiscard]] std::optional<OutletPage> pageBelow(const RouteEntry& entry, const QString& anchor) const;

signals:
    // The stack changed: every outlet rebuilds.
    void changed();
    void dialogsChanged();

private:
    // Matches and runs the guards; nothing when the path matches no route or a guard cancels.
    std::optional<RouteEntry> resolve(QString path) const;
    void pushResolved(RouteEntry entry);

    std::unique_ptr<RouteNode> m_root;
    std::vector<RouteEntry> m_stack;
    std::map<QString, std::function<QString()>> m_initialRoutes;
    zentrel_widgets::DialogHost m_dialogs;
    mutable quint64 m_nextId = 1;
};

} // namespace orvanta::routes
