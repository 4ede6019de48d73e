#include "zentrel_authentication_fast_responsive/register_bloc.h"

#include "zentrel_authentication_fast_responsive/app_collaborators.h"
#include "zentrel_authentication_fast_responsive/request_outcome.h"
#include "zentrel_authentication_fast_responsive/validator.h"

#include "zentrel_network/clock.h"

#include <QPointer>

namespace zentrel_authentication_fast_responsive {

using Status = RegisterState::Status;
using LoginView = RegisterState::LoginView;

const QString RegisterBloc::emptyPhoneNumberMessage = QStringLiteral("لطفا شماره همراه خود را وارد نمایید");
const QString RegisterBloc::invalidPhoneNumberMessage = QStringLiteral("شماره همراه وارد شده صحیح نمی باشد");
const QString RegisterBloc::tokenNotStoredMessage = QStringLiteral("مشکلی پیش آمده است");
const QString RegisterBloc::missingVerifyCodeMessage =
    QStringLiteral("کد فعال سازی که برای شما پیامک شده را وارد کنید");

RegisterBloc::RegisterBloc(QObject* parent)
    : RegisterBloc(appRegisterCollaborators(app_services::AppServices::instance()), parent) {}

RegisterBloc::RegisterBloc(Collaborators collaborators, QObject* parent)
    : QObject(parent)
    , m_collaborators(std::move(collaborators))
    , m_clock(m_collaborators.clock)
    , m_ticker(m_clock) {}

RegisterBloc::~RegisterBloc() {
    close();
}

void RegisterBloc::emitState(const RegisterState& next) {
    if (m_closed || next == m_state) {
        return;
    }
    m_state = next;
    emit stateChanged();
}

template <class T> bool RegisterBloc::endedInFailure(const RequestOutcome<T>& outcome, Step step) {
    if (!outcome.failed) {
        return false;
    }
    RegisterState::Change ended{.duration = m_remainingSeconds};
    (step == Step::phoneNumber ? ended.status : ended.codeVerficationStateStatus) = Status::completed;
    change(ended);
    if (outcome.requestErrorText) {
        m_collaborators.showError(*outcome.requestErrorText);
    }
    return true;
}

void RegisterBloc::setPhoneNumber(const QString& text) {
    change({.phoneNumber = text, .errorPhoneNumber = false});
}

void RegisterBloc::loginOrRegisterByPhoneNumber() {
    if (m_closed) {
        return;
    }
    requestCode();
}

QCoro::Task<> RegisterBloc::requestCode() {
    if (!validator.phoneNumberEntered(m_state.phoneNumber)) {
        change({.status = Status::completed, .errorText = emptyPhoneNumberMessage, .errorPhoneNumber = true});
        co_return;
    }
    if (!validator.phoneNumberValid(m_state.phoneNumber)) {
        change(
            {.status = Status::completed, .errorText = invalidPhoneNumberMessage, .errorPhoneNumber = true});
        co_return;
    }
    change({.status = Status::loading, .duration = m_remainingSeconds, .verifyCode = QString()});

    QPointer<RegisterBloc> self(this);
    auto repository = m_collaborators.repository;
    const auto outcome = co_await awaitOutcome(repository->registerOrLogin(m_state.phoneNumber));
    if (!self || m_closed) {
        co_return;
    }
    if (endedInFailure(outcome, Step::phoneNumber)) {
        co_return;
    }
    // `failure`, not `completed`: it only has to differ from the loading state.
    change({.status = Status::failure,
            .codeVerficationStateStatus = Status::initial,
            .duration = countdownSeconds});
    change({.loginView = LoginView::codeVerfication});
    startTimerCounterDown();
}

void RegisterBloc::setVerifyCode(const QString& text) {
    change({.verifyCode = text, .errorVerifyCode = false});
    // One pending submit at most, and only for a complete code: typing the sixth digit again starts the
    // wait again, and any other length drops it.
    cancelAutoSubmit();
    if (m_closed || text.size() != codeLength) {
        return;
    }
    m_autoSubmit = m_clock.schedule(autoSubmitDelay, this, [this] {
        m_autoSubmit = 0;
        autoSubmit();
    });
}

void RegisterBloc::cancelAutoSubmit() {
    if (m_autoSubmit != 0) {
        m_clock.cancel(m_autoSubmit);
        m_autoSubmit = 0;
    }
}

void RegisterBloc::autoSubmit() {
    // The code sent is the one held now; a request of the code step already on its way sends nothing more.
    if (m_closed || m_state.codeVerficationStateStatus == Status::loading) {
        return;
    }
    submitVerifyCode();
}

void RegisterBloc::loginWithVerifyCode() {
    // A pending automatic submit sends this very code in a moment, and a request in progress is already
    // sending it: in both cases the press adds no second sign-in.
    if (m_closed || m_autoSubmit != 0 || m_state.codeVerficationStateStatus == Status::loading) {
        return;
    }
    submitVerifyCode();
}

QCoro::Task<> RegisterBloc::submitVerifyCode() {
    if (!validator.phoneNumberEntered(m_state.verifyCode) || m_state.verifyCode.size() < codeLength) {
        change({.codeVerficationStateStatus = Status::completed,
                .duration = m_remainingSeconds,
                .errorText = missingVerifyCodeMessage,
                .errorVerifyCode = true});
        co_return;
    }
    change({.codeVerficationStateStatus = Status::loading, .duration = m_remainingSeconds});

    QPointer<RegisterBloc> self(this);
    auto repository = m_collaborators.repository;
    const auto outcome =
        co_await awaitOutcome(repository->loginPasswordLess(m_state.phoneNumber, m_state.verifyCode));
    if (!self || m_closed) {
        co_return;
    }
    if (endedInFailure(outcome, Step::verifyCode)) {
        co_return;
    }
    // `failure`, not `completed`: the screen is about to be replaced, this only ends the loading state.
    change({.codeVerficationStateStatus = Status::failure, .duration = m_remainingSeconds});
    try {
        m_collaborators.saveToken(*outcome.value);
    } catch (...) {
        // Nothing was stored, so the screen stays; the learner is told instead of waiting for nothing.
        if (!m_closed) {
            m_collaborators.showError(tokenNotStoredMessage);
        }
    }
}

void RegisterBloc::reGenerateVerifyCode() {
    if (m_closed || m_remainingSeconds != 0 || m_state.codeVerficationStateStatus == Status::loading) {
        return;
    }
    requestNewCode();
}

QCoro::Task<> RegisterBloc::requestNewCode() {
    change({.codeVerficationStateStatus = Status::loading, .duration = 0});

    QPointer<RegisterBloc> self(this);
    auto repository = m_collaborators.repository;
    const auto outcome = co_await awaitOutcome(repository->registerOrLogin(m_state.phoneNumber));
    if (!self || m_closed) {
        co_return;
    }
    if (endedInFailure(outcome, Step::verifyCode)) {
        co_return;
    }
    change({.codeVerficationStateStatus = Status::failure, .duration = countdownSeconds});
    startTimerCounterDown();
}

void RegisterBloc::startTimerCounterDown() {
    m_tickSubscription.cancel();
    // The count is the full minute from the start, so nothing in the first second (a rejected code, a
    // resend) sees the previous countdown's 0.
    m_remainingSeconds = countdownSeconds;
    m_tickSubscription = m_ticker.tick(this, [this](int seconds) {
        m_remainingSeconds = seconds;
        timerTicked(seconds);
    });
}

void RegisterBloc::timerTicked(int seconds) {
    // The message survives the tick.
    change({.duration = seconds, .errorText = m_state.errorText});
}

void RegisterBloc::backPress() {
    change({.loginView = LoginView::phoneNumber});
}

void RegisterBloc::close() {
    m_tickSubscription.cancel();
    cancelAutoSubmit();
    m_closed = true;
}

} // namespace zentrel_authentication_fast_responsive
