#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

namespace orvanta::routes {

// A route guard's redirect step: takes the path being opened and gives the path to open (the same one to
// go on, another to open that instead) or nothing to cancel the navigation.
using RouteGuard = std::function<std::optional<QString>(const QString& path)>;

// One page of the route tree, as the route table writes it.
struct RouteDefinition {
    QString path;     // relative to the parent ("/dashboard", "/proforma_invoice/:id/:isInstallment")
    QString pageName; // the page's type name, the object name of a page that sets none
    QUrl page;        // the page's QML component
    QString title;    // route data that no screen shows
    std::vector<RouteGuard> middlewares; // this page's own guards, in order
    std::vector<RouteDefinition> children;
};

} // namespace orvanta::routes
