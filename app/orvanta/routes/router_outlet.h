#pragma once

#include "orvanta/routes/child_items.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace orvanta::routes {

class Router;
struct OutletPage;

// Shows the pages below its anchor ("/" or "/main") for the open routes. A page is created when a route
// that leads to it opens and destroyed when no open route leads to it any more; pages under the top one
// stay alive but hidden. Each page reads its own route's values from the properties `routeParameters`,
// `routeLocation` and `routeTitle` when it declares them. A rebuild that leads to the page already
// showing keeps that instance, with whatever the learner typed into it.
class RouterOutlet : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The router to follow; the application's when none is set.
    Q_PROPERTY(orvanta::routes::Router* router READ router WRITE setRouter NOTIFY routerChanged)
    Q_PROPERTY(QString anchor READ anchor WRITE setAnchor NOTIFY anchorChanged)
    // The route shown while the top route ends at the anchor; when empty, the one the router knows for it.
    Q_PROPERTY(QString initialRoute READ initialRoute WRITE setInitialRoute NOTIFY initialRouteChanged)
    Q_PROPERTY(QQuickItem* currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(QString currentKey READ currentKey NOTIFY currentPageChanged)

public:
    explicit RouterOutlet(QQuickItem* parent = nullptr);
    ~RouterOutlet() override;

    [[nodiscard]] Router* router() const;
    void setRouter(Router* router);
    [[nodiscard]] QString anchor() const { return m_anchor; }
    void setAnchor(const QString& anchor);
    [[nodiscard]] QString initialRoute() const { return m_initialRoute; }
    void setInitialRoute(const QString& route);
    [[nodiscard]] QQuickItem* currentPage() const;
    [[nodiscard]] QString currentKey() const { return m_currentKey; }
    // Every page instance alive, shown or not.
    [[nodiscard]] int pageCount() const { return int(m_pages.size()); }

signals:
    void routerChanged();
    void anchorChanged();
    void initialRouteChanged();
    void currentPageChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    struct Page {
        QString key;
        QPointer<QQuickItem> item;
    };

    void rebuild();
    void follow(Router* router);
    void registerInitialRoute();
    QQuickItem* createPage(const OutletPage& page);

    QPointer<Router> m_router;
    QPointer<Router> m_followed;
    QString m_anchor = QStringLiteral("/");
    QString m_initialRoute;
    QString m_currentKey;
    std::vector<Page> m_pages;
    ChildItems m_items;
    bool m_complete = false;
};

} // namespace orvanta::routes
