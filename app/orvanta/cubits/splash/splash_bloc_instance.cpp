// The process's splash state holder and the application's collaborators it is made with.
#include "splash_bloc.h"

#include "build_version_service.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>

#include <stdexcept>

namespace {

SplashBloc::Collaborators applicationCollaborators() {
    SplashBloc::Collaborators c;
    c.versionService = std::make_shared<BuildVersionService>();
    c.appVersion = []() -> QCoro::Task<std::shared_ptr<const AppVersionModel>> {
        throw std::logic_error("the version request is not wired yet");
        co_return std::shared_ptr<const AppVersionModel>();
    };
    c.checkedToken = [] {
        throw std::logic_error("the token store is not wired yet");
    };
    return c;
}

} // namespace

SplashBloc& SplashBloc::instance() {
    static QPointer<SplashBloc> bloc;
    if (!bloc) {
        // Parented to the application so that it goes with it; it is never closed before.
        bloc = new SplashBloc(applicationCollaborators(), QCoreApplication::instance());
    }
    return *bloc;
}

SplashBloc* SplashBloc::create(QQmlEngine*, QJSEngine*) {
    SplashBloc* bloc = &instance();
    QJSEngine::setObjectOwnership(bloc, QJSEngine::CppOwnership);
    return bloc;
}
