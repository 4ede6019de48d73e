/*
 * Runs the splash's version check as a coroutine. It moves the state through loading, the running
 * version, a one-second pause and startAnimation, then asks the gateway and compares build
 * numbers. A running build at least as new completes the splash; an older one presents the update
 * dialog, whose optional cancel completes it. A generation counter and a QPointer let a newer
 * reload or the bloc's deletion stop a run at its next resume, and emitState drops states equal to
 * the current one.
 */
#include "orvanta/cubits/splash/splash_bloc.h"

#include "orvanta/cubits/splash/logging.h"

#include "orvanta/cubits/splash/decimal_number.h"

#include "zentrel_network/clock.h"
#include "zentrel_network/http_exception_advanced.h"

#include <QPointer>

#include <chrono>
#include <stdexcept>

namespace orvanta::cubits::splash {

using namespace std::chrono_literals;

namespace {

// The running build number or the answer's versionNumber is not a number.
class UnreadableBuildNumber : public std::runtime_error {
public:
    UnreadableBuildNumber()
        : std::runtime_error("a build number is not a number") {}
};

// A missing text and an unparseable one throw alike; runReload's catch-all turns either into the
// failure view.
DecimalNumber requireNumber(const std::optional<QString>& text) {
    std::optional<DecimalNumber> number = text ? DecimalNumber::parse(*text) : std::nullopt;
    if (!number) {
        throw UnreadableBuildNumber();
    }
    return *number;
}

} // namespace

SplashBloc::SplashBloc(Collaborators collaborators, QObject* parent)
    : QObject(parent)
    , m_collaborators(std::move(collaborators)) {
    reload();
}

void SplashBloc::reload() {
    // Raising the counter before starting makes every older run fail stillCurrent when it next
    // resumes.
    runReload(++m_generation);
}

void SplashBloc::splashCompleted() {
    runSplashCompleted();
}

QCoro::Task<> SplashBloc::runReload(quint64 generation) {
    QPointer<SplashBloc> self(this);
    const auto stillCurrent = [&self, generation] {
        return self && self->m_generation == generation;
    };
    // Held here so that they outlive the holder if it goes while a step is awaited.
    const std::shared_ptr<ApplicationVersionService> versionService = m_collaborators.versionService;
    const AppVersionRequest appVersion = m_collaborators.appVersion;

    // SplashState::copyWith replaces the message on every call, so this also clears a previous
    // failure message.
    emitState(m_state.copyWith(SplashStateStatus::loading));
    try {
        const PackageInfo running = co_await versionService->fromPlatform();
        if (!stillCurrent()) {
            co_return;
        }
        emitState(m_state.copyWith(std::nullopt, std::nullopt, running));

        co_await m_collaborators.clock.sleep(1s);
        if (!stillCurrent()) {
            co_return;
        }
        emitState(m_state.copyWith(SplashStateStatus::startAnimation));

        std::shared_ptr<const orvanta::models::AppVersionModel> answer = co_await appVersion();
        if (!stillCurrent()) {
            co_return;
        }
        // decide runs inside the try, so its throws, MissingForceFlag included, reach the
        // catch-all.
        decide(running, std::move(answer));
    } catch (const zentrel_network::HttpExceptionAdvanced& error) {
        if (!stillCurrent()) {
            co_return;
        }
        emitState(m_state.copyWith(SplashStateStatus::failure));
        // Two steps: the first sets failure and clears the message, and the second keeps the
        // status and adds the message.
        emitState(m_state.copyWith(std::nullopt, error.toPersianMessageOrServerMessage()));
    } catch (...) {
        // Decoding errors, custom behaviour and unreadable numbers show the failure view without a message.
        if (!stillCurrent()) {
            co_return;
        }
        emitState(m_state.copyWith(SplashStateStatus::failure));
    }
}

void SplashBloc::decide(const PackageInfo& running,
                        std::shared_ptr<const orvanta::models::AppVersionModel> answer) {
    if (!answer) {
        throw std::logic_error("the version request gave no answer");
    }
    const DecimalNumber runningBuild = requireNumber(running.buildNumber);
    const DecimalNumber currentBuild = requireNumber(answer->versionNumber);
    // Compared exactly as decimals: "122" against "122.0" is equal and completes the splash.
    if (runningBuild >= currentBuild) {
        splashCompleted();
        return;
    }
    QPointer<SplashBloc> self(this);
    auto dialog = DialogUpdateSoftWare::create(
        std::move(answer),
        [self] {
            if (self) {
                self->splashCompleted();
            }
        },
        m_collaborators.openInBrowser);
    m_collaborators.updateDialog->present(std::move(dialog));
}

QCoro::Task<> SplashBloc::runSplashCompleted() {
    QPointer<SplashBloc> self(this);
    co_await m_collaborators.clock.sleep(1s);
    if (!self) {
        co_return;
    }
    emitState(m_state.copyWith(SplashStateStatus::completed));
    try {
        m_collaborators.checkedToken();
    } catch (const std::exception& error) {
        // Nobody awaits this step; without a line here the learner would just stay on the splash.
        qCWarning(lcSplash, "splash: the token store could not confirm the sign-in: %s", error.what());
    }
}

void SplashBloc::emitState(const SplashState& next) {
    // An equal state emits nothing, so repeated copies do not notify the view.
    if (next == m_state) {
        return;
    }
    m_state = next;
    emit stateChanged();
}

} // namespace orvanta::cubits::splash
