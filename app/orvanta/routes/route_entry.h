#pragma once

#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace orvanta::routes {

struct RouteNode;

// One open route: the path with its values, the route it matched, and its parameters by name.
struct RouteEntry {
    Q_GADGET
    QML_VALUE_TYPE(routeEntry)
    Q_PROPERTY(QString location MEMBER location CONSTANT)
    Q_PROPERTY(QString pattern MEMBER pattern CONSTANT)
    Q_PROPERTY(QVariantMap parameters MEMBER parameters CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)

public:
    quint64 id = 0;         // distinct for every opening
    QString location;       // "/main/package_details/7"
    QString pattern;        // "/main/package_details/:package_id"
    QVariantMap parameters; // {"package_id": "7"}
    QString title;
    // The pages from "/" down to the target.
    std::vector<const RouteNode*> chain;

    friend bool operator==(const RouteEntry& a, const RouteEntry& b) { return a.id == b.id; }
};

} // namespace orvanta::routes
