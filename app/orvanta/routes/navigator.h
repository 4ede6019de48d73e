#pragma once

#include <QString>

namespace orvanta::routes {

// The navigation the application's logic needs: the router's stack of pages and the open dialogs. The
// application's is the composition root's (AppServices::navigator()).
class Navigator {
public:
    virtual ~Navigator() = default;

    // The full path of the top page ("/" while the root view chooses the page).
    [[nodiscard]] virtual QString location() const = 0;
    // Opens a route by path; false when it matches no route or a guard cancels it.
    virtual bool toNamed(const QString& path) = 0;
    // Replaces the top page by a route; nothing changes when the path matches no route or is cancelled.
    virtual bool replace(const QString& path) = 0;
    // Goes back one page while more than one is open.
    virtual void back() = 0;
    [[nodiscard]] virtual bool isDialogOpen() const = 0;
    virtual void closeAllDialogs() = 0;
};

} // namespace orvanta::routes
