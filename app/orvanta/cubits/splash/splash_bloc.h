#pragma once

#include "app_services/app_services.h"

#include "orvanta/cubits/splash/application_version_service.h"
#include "orvanta/cubits/splash/splash_state.h"
#include "orvanta/cubits/splash/update_dialog_presenter.h"

#include "orvanta/cubits/splash/dialog_update_software.h"
#include "orvanta/models/app_version_model.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QJSEngine;
class QQmlEngine;

namespace zentrel_network {
class Clock;
}

namespace orvanta::cubits::splash {

// The splash's state holder: reads the running version, asks the gateway for the current one, offers or
// forces an update, and finally has the token store confirm the sign-in, whose callback leaves the splash.
// One instance serves the whole process (the composition root's); it is never closed.
class SplashBloc : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(orvanta::cubits::splash::SplashState state READ state NOTIFY stateChanged)

public:
    using AppVersionRequest =
        std::function<QCoro::Task<std::shared_ptr<const orvanta::models::AppVersionModel>>()>;

    struct Collaborators {
        std::shared_ptr<ApplicationVersionService> versionService;
        // The gateway's version request.
        AppVersionRequest appVersion;
        std::shared_ptr<UpdateDialogPresenter> updateDialog;
        // The update button's hand-off to the browser.
        DialogUpdateSoftWare::Opener openInBrowser;
        // checkedToken() of the registered token store.
        std::function<void()> checkedToken;
        // Its two pauses wait on it.
        zentrel_network::Clock& clock = app_services::AppServices::instance().clock();
    };

    // Starts reload() at once.
    explicit SplashBloc(Collaborators collaborators, QObject* parent = nullptr);

    // The application's collaborators, from `services`.
    static Collaborators applicationCollaborators(app_services::AppServices& services);
    // The QML singleton: the composition root's instance (AppServices::splashBloc()), owned by C++.
    static SplashBloc* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    [[nodiscard]] const SplashState& state() const { return m_state; }

    // Runs the version check from the start; the failure view's retry. Returns at once.
    Q_INVOKABLE void reload();
    // Waits 1 s, completes the splash and has the token store confirm the sign-in. Returns at once.
    void splashCompleted();

signals:
    void stateChanged();

private:
    QCoro::Task<> runReload(quint64 generation);
    QCoro::Task<> runSplashCompleted();
    void decide(const PackageInfo& running, std::shared_ptr<const orvanta::models::AppVersionModel> answer);
    void emitState(const SplashState& next);

    Collaborators m_collaborators;
    SplashState m_state;
    // A newer reload makes an older one stop at its next step.
    quint64 m_generation = 0;
};

} // namespace orvanta::cubits::splash
