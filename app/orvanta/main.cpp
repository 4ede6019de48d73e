#include "orvanta/main.h"

#include "orvanta/logging.h"

#include "app_services/app_services.h"

#include "engine/app_entry.h"
#include "engine/service_registry.h"

#include "orvanta/configs/application_dialogs.h"
#include "orvanta/configs/get_it.h"
#include "orvanta/configs/service_locator.h"
#include "orvanta/configs/session_callbacks.h"
#include "orvanta/cubits/bloc_repository/bloc_repository.h"
#include "orvanta/cubits/profile/profile_cubit.h"
#include "orvanta/cubits/splash/splash_bloc.h"
#include "orvanta/main_screen_managment.h"
#include "orvanta/middleware/token_available.h"
#include "orvanta/screens/course_content/course_content_dialogs.h"
#include "orvanta/screens/course_content/video_player/video_player_view_services.h"
#include "orvanta/screens/root/root_view.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_widgets/flavors_config.h"
#include "zentrel_widgets/network_image_cache.h"
#include "zentrel_widgets/widget_kit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickWindow>
#include <QStandardPaths>

namespace orvanta {

namespace {

// The documents folder, made when it does not exist yet; empty when the platform gives none. Made here, it
// holds nothing but this application's boxes, and is the learner's alone.
QString documentsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) {
        return {};
    }
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder)) {
            return {};
        }
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return QFileInfo(folder).isDir() ? folder : QString();
}

// The signed-in learner's people id, once the token store is open.
std::optional<QString> signedInLearner(zentrel_network::TypeRegistry& registry) {
    using zentrel_authentication_token::ZentrelAuthenticationToken;
    if (!registry.isReady<ZentrelAuthenticationToken>()) {
        return std::nullopt;
    }
    const std::optional<zentrel_authentication_token::UserModel> user =
        registry.get<ZentrelAuthenticationToken>()->getUserModel();
    return user ? user->sub : std::nullopt;
}

// What the video views take from the start-up: the embedded database's home for the watched fifths, and
// the signed-in learner.
void installVideoPlayer(app_services::AppServices& services, const QString& documents) {
    services.setDatabaseHome(documents);
    screens::course_content::video_player::VideoPlayerViewServices& video = services.videoPlayerViews();
    // The learner record of the profile's state holder as loaded; empty before it has loaded.
    video.learner = [&services] {
        configs::ServiceLocator& locator = services.serviceLocator();
        if (!locator.isRegistered<cubits::profile::ProfileCubit>()) {
            return models::PeopleInfo{};
        }
        const auto& model = locator.get<cubits::profile::ProfileCubit>()->state().profileModel;
        return model && model->data && model->data->peopleInfo ? *model->data->peopleInfo
                                                               : models::PeopleInfo{};
    };
    video.learnerSub = [&services] {
        return signedInLearner(services.typeRegistry());
    };
}

} // namespace

bool orvantaMain(const engine::AppContext& context, app_services::AppServices& services) {
    // The gateway's address and the client identifier; a flavour without a client identifier stops the
    // start-up before anything is shown.
    const zentrel_widgets::FlavorsConfig& flavour = services.flavour();
    const std::optional<QString> clientId = flavour.getString(zentrel_widgets::Keys::xClientId);
    if (!clientId) {
        qCCritical(lcOrvanta, "start-up: the flavour has no client identifier");
        return false;
    }
    const QString baseUrl = flavour.getString(zentrel_widgets::Keys::baseUrl).value_or(QString());

    // The HTTP client, reaching the token store through the session callbacks; the platform's services
    // and what the sign-in, the splash and the captcha need of the start-up.
    configs::SessionCallbacks& session = services.sessionCallbacks();
    zentrel_network::ApiBaseHelper::initialize(
        baseUrl, [&session] { session.onCaptchaRequired(); }, configs::onCustomBehavior, *clientId,
        {[&services] { return middleware::storedTokenAvailable(services.typeRegistry()); },
         [&session] { return session.storedAccessToken(); }, [&session] { session.removeStoredToken(); },
         [&session](const QString& sent) {
             session.removeStoredTokenIfCurrent(sent);
         }},
        services.typeRegistry(), services.clock());
    services.setApplicationName(flavour.getString(zentrel_widgets::Keys::appName).value_or(QString()));
    configs::useApplicationDialogs(services);
    services.setPlatformServices(context.services);
    // The back navigation asks before leaving a course.
    screens::course_content::useExitCourseContentDialog(services);

    // The four long-lived state holders, registered at once.
    configs::initializeGetIt(services.serviceLocator());

    // The media player library is not loaded here: its closure is large and only videos need it. The
    // media service registered by the platform is ready as it is; the course content screen has it load
    // the library as it opens, and the first player waits for it.

    // The documents folder holds the embedded database's boxes (the image cache's among them); at most
    // 100 images download at once.
    const QString documents = documentsFolder();
    if (zentrel_widgets::NetworkImageCache* images =
            zentrel_widgets::installWidgetKit(*context.qmlEngine, context.assetsPath, documents)) {
        images->setMaxConcurrentDownloads(100);
    }
    installVideoPlayer(services, documents);

    // The root view leaves the splash once its holder has completed; the first read creates the holder,
    // which starts the version check.
    services.setSplashCompleted([&services] {
        return services.splashBloc().state().status == cubits::splash::SplashStateStatus::completed;
    });

    // The root element, for as long as the window lives.
    auto* root = new MainScreenManagement(context.qmlEngine, context.window, context.window, services);
    return root->run();
}

} // namespace orvanta
