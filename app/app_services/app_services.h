#pragma once

#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QObject;
class QQuickItem;

namespace engine {
class ServiceRegistry;
}
namespace zentrel_network {
class Clock;
class TypeRegistry;
} // namespace zentrel_network
namespace zentrel_barbarian {
class Barbarian;
}
namespace zentrel_widgets {
class FlavorsConfig;
}
namespace zentrel_snakebar {
class ToastCenter;
}
namespace orvanta::routes {
class BackNavigation;
class Navigator;
class Router;
class ScaffoldKey;
} // namespace orvanta::routes
namespace orvanta::configs {
class ServiceLocator;
class SessionCallbacks;
} // namespace orvanta::configs
namespace orvanta::cubits::splash {
class SplashBloc;
}
namespace orvanta::cubits::video_player {
class RandomSource;
class WatchedFifthsDatabase;
} // namespace orvanta::cubits::video_player
namespace orvanta::screens::course_content::video_player {
struct VideoPlayerViewServices;
}

namespace app_services {

// The composition root: the one owner of everything the application shares for the whole process. The
// entry fills it, every lookup and every QML singleton reads from it, and nothing else is process-wide.
//
// Two kinds of members:
// - services made on first use (the clock, the registries, the toasts, the splash's state holder, …);
//   each is made by its own library (the accessor is defined beside the service's type), so this class
//   depends on none of them;
// - values the start-up sets before anything reads them (the flavour, the router, the platform
//   services, …).
//
// A collaborator takes what it needs from here when it is made (its constructor's defaults), never at
// each call: a test that puts a fake clock in place does so before it makes what uses the clock.
//
// Tests start every case from fresh services with reset(), after the windows and engines that showed
// the old ones are gone; a test may also make an AppServices of its own and hand it to what it builds.
class AppServices {
public:
    AppServices();
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // The process's services. They are left to the end of the process, so no view can outlive them.
    static AppServices& instance();
    // Ends every service of the process and starts again with fresh ones.
    static void reset();

    // ---- Made on first use.

    // Every wait and tick: the system clock unless useClock() put another in place.
    zentrel_network::Clock& clock();
    // Puts `clock` (not owned) in place of the system clock; nullptr gives the system clock back. Only
    // before anything of these services took the clock (std::logic_error otherwise): time would split.
    void useClock(zentrel_network::Clock* clock);
    // The type-keyed registry: the colour set, the HTTP client and the token store.
    zentrel_network::TypeRegistry& typeRegistry();
    // The service locator of the learner pages' long-lived state holders (getIt).
    orvanta::configs::ServiceLocator& serviceLocator();
    // The typed key-value storage's instance and its settings store.
    zentrel_barbarian::Barbarian& barbarian();
    zentrel_snakebar::ToastCenter& toasts();
    // The splash's state holder; the first read makes it, which starts the version check.
    orvanta::cubits::splash::SplashBloc& splashBloc();
    orvanta::routes::ScaffoldKey& mainScaffoldKey();
    orvanta::routes::ScaffoldKey& courseContentScaffoldKey();
    orvanta::routes::BackNavigation& backNavigation();
    orvanta::configs::SessionCallbacks& sessionCallbacks();
    // The one random source of the process: the watermark's moves.
    orvanta::cubits::video_player::RandomSource& randomSource();
    // The watched fifths of the videos, in the embedded database's home (none kept without a home).
    orvanta::cubits::video_player::WatchedFifthsDatabase& watchedFifthsDatabase();
    // What the video views are made with beyond the above: the learner, and a test's fakes.
    orvanta::screens::course_content::video_player::VideoPlayerViewServices& videoPlayerViews();

    // ---- Set by the start-up (or a test) before they are read.

    // The flavour's values; reading them before the entry set them is a fault of the start-up
    // (std::logic_error), and so is setting them twice.
    [[nodiscard]] const zentrel_widgets::FlavorsConfig& flavour() const;
    [[nodiscard]] bool hasFlavour() const { return m_flavour != nullptr; }
    void setFlavour(zentrel_widgets::FlavorsConfig flavour);

    // The root element's router, while it lives; nullptr before.
    [[nodiscard]] orvanta::routes::Router* router() const;
    void setRouter(orvanta::routes::Router* router);
    // What the logic navigates with: the navigator a test put in place, else the router.
    [[nodiscard]] orvanta::routes::Navigator* navigator() const;
    void setNavigator(orvanta::routes::Navigator* navigator) { m_navigator = navigator; }

    // The platform services the engine handed to the entry (not owned); nullptr before.
    [[nodiscard]] engine::ServiceRegistry* platformServices() const { return m_platformServices; }
    void setPlatformServices(engine::ServiceRegistry* services) { m_platformServices = services; }

    // Opens the captcha dialog; nothing is set before the sign-in screens exist.
    [[nodiscard]] const std::function<void()>& captchaDialogOpener() const { return m_captchaDialogOpener; }
    void setCaptchaDialogOpener(std::function<void()> open) { m_captchaDialogOpener = std::move(open); }

    // Starts closing every open dialog of the application, for the kit's sign-in; the wiring in
    // orvanta/configs binds it to the router's dialogs. Until something is set, nothing.
    [[nodiscard]] const std::function<void()>& dialogCloser() const { return m_dialogCloser; }
    void setDialogCloser(std::function<void()> close) { m_dialogCloser = std::move(close); }

    // Whether the splash has completed, for the root view; until something is set, it has not.
    [[nodiscard]] const std::function<bool()>& splashCompleted() const { return m_splashCompleted; }
    void setSplashCompleted(std::function<bool()> isCompleted) { m_splashCompleted = std::move(isCompleted); }

    // What the kit's back buttons run, with the pressed button; until the root element sets it, nothing.
    using BackPressHandler = std::function<void(QQuickItem* context)>;
    [[nodiscard]] const BackPressHandler& backPressHandler() const { return m_backPressHandler; }
    void setBackPressHandler(BackPressHandler handler) { m_backPressHandler = std::move(handler); }

    // The home of the embedded database (the documents folder); empty when the platform gives none. Set
    // before the watched fifths are first read.
    [[nodiscard]] const QString& databaseHome() const { return m_databaseHome; }
    void setDatabaseHome(QString folder) { m_databaseHome = std::move(folder); }

    // The engine's asset folder: <assets>/images holds the application's pictures.
    [[nodiscard]] const QString& assetsPath() const { return m_assetsPath; }
    void setAssetsPath(QString path) { m_assetsPath = std::move(path); }

    // The flavour's app name, which the version request sends.
    [[nodiscard]] const QString& applicationName() const { return m_applicationName; }
    void setApplicationName(QString name) { m_applicationName = std::move(name); }

    // How long a download may go without a byte (30 s); tests shorten it.
    [[nodiscard]] std::chrono::milliseconds downloadInactivityLimit() const {
        return m_downloadInactivityLimit;
    }
    void setDownloadInactivityLimit(std::chrono::milliseconds limit) { m_downloadInactivityLimit = limit; }

private:
    // Made on first use. Each owner's deleter was fixed where it was made, so no complete type is
    // needed here. The clock goes last: everything else may still hold it while it ends.
    std::shared_ptr<zentrel_network::Clock> m_systemClock;
    zentrel_network::Clock* m_clockInUse = nullptr;
    std::shared_ptr<zentrel_network::TypeRegistry> m_typeRegistry;
    std::shared_ptr<zentrel_barbarian::Barbarian> m_barbarian;
    std::shared_ptr<zentrel_snakebar::ToastCenter> m_toasts;
    std::shared_ptr<orvanta::routes::ScaffoldKey> m_mainScaffoldKey;
    std::shared_ptr<orvanta::routes::ScaffoldKey> m_courseContentScaffoldKey;
    std::shared_ptr<orvanta::routes::BackNavigation> m_backNavigation;
    std::shared_ptr<orvanta::configs::ServiceLocator> m_serviceLocator;
    std::shared_ptr<orvanta::configs::SessionCallbacks> m_sessionCallbacks;
    std::shared_ptr<orvanta::cubits::splash::SplashBloc> m_splashBloc;
    std::shared_ptr<orvanta::cubits::video_player::RandomSource> m_randomSource;
    std::shared_ptr<orvanta::cubits::video_player::WatchedFifthsDatabase> m_watchedFifthsDatabase;
    std::shared_ptr<orvanta::screens::course_content::video_player::VideoPlayerViewServices>
        m_videoPlayerViews;

    // Set by the start-up.
    std::shared_ptr<const zentrel_widgets::FlavorsConfig> m_flavour;
    QPointer<QObject> m_router;
    orvanta::routes::Navigator* m_navigator = nullptr;
    engine::ServiceRegistry* m_platformServices = nullptr;
    std::function<void()> m_captchaDialogOpener;
    std::function<void()> m_dialogCloser;
    std::function<bool()> m_splashCompleted;
    BackPressHandler m_backPressHandler;
    QString m_databaseHome;
    QString m_assetsPath;
    QString m_applicationName;
    std::chrono::milliseconds m_downloadInactivityLimit{30000};
};

} // namespace app_services
