#include "zentrel_widgets/back_press_action.h"

#include "app_services/app_services.h"

namespace zentrel_widgets {

void BackPressAction::onBackPressAction(QQuickItem* context) {
    // A copy: the handler may replace itself while it runs.
    const app_services::AppServices::BackPressHandler handler =
        app_services::AppServices::instance().backPressHandler();
    if (handler) {
        handler(context);
    }
}

} // namespace zentrel_widgets
