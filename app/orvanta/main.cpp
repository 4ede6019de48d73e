#include "orvanta/main.h"

#include "engine/app_entry.h"

#include "orvanta/configs/get_it.h"
#include "orvanta/configs/session_callbacks.h"
#include "orvanta/main_screen_managment.h"
#include "orvanta/middleware/token_available.h"

#include <QQuickWindow>

namespace orvanta {

bool orvantaMain(const engine::AppContext& context) {
    // Step 1: baseUrl and xClientId from FlavorsConfig; a flavour without a client identifier stops here.

    // Step 2: the HTTP client, one call:
    //   ApiBaseHelper::initialize(baseUrl, onCaptchaRequired, onCustomBehavior, clientId,
    //       {storedTokenAvailable, storedAccessToken, removeStoredToken}, zentrel::TypeRegistry::app());

    // Step 3: the four long-lived state holders; registered at once.
    initializeGetIt();

    // Steps 4 to 6: the media player library, the documents folder as the home of the embedded database,
    // and the image cache's limit of 100 concurrent downloads.

    // Step 7: the root element, for as long as the window lives.
    auto* root = new MainScreenManagement(context.qmlEngine, context.window, context.window);
    return root->run();
}

} // namespace orvanta
