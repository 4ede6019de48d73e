#include "orvanta/main.h"

#include "engine/app_entry.h"
#include "engine/service_registry.h"
#include "engine/services/media_service.h"

#include "orvanta/configs/get_it.h"
#include "orvanta/configs/session_callbacks.h"
#include "orvanta/cubits/bloc_repository/bloc_repository.h"
#include "orvanta/cubits/splash/splash_bloc.h"
#include "orvanta/cubits/video_player/random_source.h"
#include "orvanta/cubits/video_player/watched_fifths_database.h"
#include "orvanta/main_screen_managment.h"
#include "orvanta/middleware/token_available.h"
#include "orvanta/screens/course_content/video_player/video_player_view_services.h"
#include "orvanta/screens/root/root_view.h"
#include "orvanta/utils/platform_services.h"
#include "zentrel_authentication_fast_responsive/captcha_dialog.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/clock.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_widgets/flavors_config.h"
#include "zentrel_widgets/network_image_cache.h"
#include "zentrel_widgets/widget_kit.h"

#include <QDir>
#include <QQuickWindow>
#include <QStandardPaths>

#include <cstdio>

namespace orvanta {

namespace {

// The documents folder, made when it does not exist yet; empty when the platform gives none.
QString documentsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        return {};
    }
    return folder;
}

// The signed-in learner's people id, once the token store is open.
std::optional<QString> signedInLearner() {
    zentrel::TypeRegistry& registry = zentrel::TypeRegistry::app();
    if (!registry.isReady<ZentrelAuthenticationToken>()) {
        return std::nullopt;
    }
    const std::optional<UserModel> user = registry.get<ZentrelAuthenticationToken>()->getUserModel();
    return user ? user->sub : std::nullopt;
}

// The video views' parts that live as long as the application: one random source, and the database of
// watched fifths in the documents folder (none without one).
void installVideoPlayer(engine::ServiceRegistry* services, const QString& documents) {
    using namespace cubits::video_player;
    static RandomSource random;
    static WatchedFifthsDatabase database(
        documents.isEmpty() ? QString() : QDir(documents).filePath(WatchedFifthsDatabase::fileName()));
    screens::course_content::video_player::VideoPlayerViewServices video;
    video.clock = &zentrel::Clock::app();
    video.random = &random;
    video.database = &database;
    video.platform = services;
    // The profile's state holder carries no learner record yet: the watermark stays empty until it does.
    video.learner = [] {
        return PeopleInfo{};
    };
    video.learnerSub = signedInLearner;
    screens::course_content::video_player::setVideoPlayerViewServices(std::move(video));
}

} // namespace

bool orvantaMain(const engine::AppContext& context) {
    // Step 1: the gateway's address and the client identifier; a flavour without a client identifier
    // stops the start-up before anything is shown.
    const FlavorsConfig& flavour = FlavorsConfig::instance();
    const std::optional<QString> clientId = flavour.getString(Keys::xClientId);
    if (!clientId) {
        std::fputs("start-up: the flavour has no client identifier\n", stderr);
        return false;
    }
    const QString baseUrl = flavour.getString(Keys::baseUrl).value_or(QString());

    // Step 2: the HTTP client, reaching the token store through the session callbacks.
    ApiBaseHelper::initialize(
        baseUrl, onCaptchaRequired, onCustomBehavior, *clientId,
        {storedTokenAvailable, storedAccessToken, removeStoredToken, removeStoredTokenIfCurrent},
        zentrel::TypeRegistry::app());
    BlocRepository::setApplicationName(flavour.getString(Keys::appName).value_or(QString()));
    setCaptchaDialogOpener([] { CaptchaDialog::show(); });
    setPlatformServices(context.services);

    // Step 3: the four long-lived state holders; registered at once.
    initializeGetIt();

    // Step 4: the media player library.
    if (auto* media = context.services->get<engine::MediaService>()) {
        media->initialize();
    }

    // Steps 5 and 6: the documents folder holds the embedded database's boxes (the image cache's among
    // them); at most 100 images download at once.
    const QString documents = documentsFolder();
    if (zentrel::NetworkImageCache* images =
            zentrel::installWidgetKit(*context.qmlEngine, context.assetsPath, documents)) {
        images->setMaxConcurrentDownloads(100);
    }
    installVideoPlayer(context.services, documents);

    // The root view leaves the splash once its holder has completed; the first read creates the holder,
    // which starts the version check.
    setSplashCompleted(
        [] { return SplashBloc::instance().state().status == splash::SplashStateStatus::completed; });

    // Step 7: the root element, for as long as the window lives.
    auto* root = new MainScreenManagement(context.qmlEngine, context.window, context.window);
    return root->run();
}

} // namespace orvanta
