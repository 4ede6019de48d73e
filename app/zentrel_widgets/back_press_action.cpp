#include "zentrel_widgets/back_press_action.h"

namespace zentrel_widgets {

namespace {

BackPressAction::Handler& storedHandler() {
    static BackPressAction::Handler handler;
    return handler;
}

} // namespace

void BackPressAction::setHandler(Handler handler) {
    storedHandler() = std::move(handler);
}

void BackPressAction::onBackPressAction(QQuickItem* context) {
    // A copy: the handler may replace itself while it runs.
    const Handler handler = storedHandler();
    if (handler) {
        handler(context);
    }
}

} // namespace zentrel_widgets
