#pragma once

#include "app_services/app_services.h"

#include "zentrel_authentication_fast_responsive/register_state.h"
#include "zentrel_authentication_fast_responsive/request_outcome.h"
#include "zentrel_authentication_fast_responsive/sign_in_requests.h"
#include "zentrel_authentication_fast_responsive/ticker.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace zentrel_network {
class Clock;
}

namespace zentrel_authentication_fast_responsive {

// The sign-in state holder: the number step, the code step and the countdown between them. The sign-in
// screen makes one and closes it when it goes; a successful sign-in ends in the token store, whose
// callback leaves the screen.
class RegisterBloc : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zentrel_authentication_fast_responsive::RegisterState state READ state NOTIFY stateChanged)

public:
    struct Collaborators {
        std::shared_ptr<zentrel_authentication_fast_responsive::SignInRequests> repository;
        // Hands the answer to the token store without waiting for it; throws when the store refuses it
        // (a token whose claims cannot be read, a store that is not open), so nothing is stored.
        std::function<void(std::shared_ptr<const zentrel_authentication_token::AccessTokenModel>)> saveToken;
        // Shows an error toast.
        std::function<void(const QString&)> showError;
        // The countdown and the automatic submit wait on it.
        zentrel_network::Clock& clock = app_services::AppServices::instance().clock();
    };

    static const QString emptyPhoneNumberMessage;
    static const QString invalidPhoneNumberMessage;
    static const QString missingVerifyCodeMessage;
    // Shown when the sign-in answer's token cannot be stored.
    static const QString tokenNotStoredMessage;
    static constexpr int countdownSeconds = 60;
    static constexpr int codeLength = 6;
    static constexpr std::chrono::milliseconds autoSubmitDelay{500};

    // With the application's collaborators, for the screen.
    explicit RegisterBloc(QObject* parent = nullptr);
    RegisterBloc(Collaborators collaborators, QObject* parent = nullptr);
    ~RegisterBloc() override;

    [[nodiscard]] const RegisterState& state() const { return m_state; }

    // Every change of the number field.
    Q_INVOKABLE void setPhoneNumber(const QString& text);
    // "ورود  /  ثبت نام": validates the number and asks for a code.
    Q_INVOKABLE void loginOrRegisterByPhoneNumber();
    // Every change of the code field; a complete code is sent a moment later.
    Q_INVOKABLE void setVerifyCode(const QString& text);
    // "تایید": sends the code.
    Q_INVOKABLE void loginWithVerifyCode();
    // "ارسال مجدد": asks for a new code once the countdown has ended.
    Q_INVOKABLE void reGenerateVerifyCode();
    // "بازگشت": back to the number step; the countdown keeps running.
    Q_INVOKABLE void backPress();
    // The screen is going: no tick, no pending submit and no late reply reaches this holder any more.
    Q_INVOKABLE void close();

    [[nodiscard]] bool isClosed() const { return m_closed; }
    // Seconds left on the countdown (the holder's own count, not the state's).
    [[nodiscard]] int remainingSeconds() const { return m_remainingSeconds; }

signals:
    void stateChanged();

private:
    // The step a request belongs to: the number's or the code's.
    enum class Step { phoneNumber, verifyCode };

    void emitState(const RegisterState& next);
    // Ends a failed request of `step`: its status completed, the countdown as it stands, and a request
    // error's text in a toast (any other failure shows nothing). False when the request did not fail.
    template <class T> bool endedInFailure(const RequestOutcome<T>& outcome, Step step);
    void change(const RegisterState::Change& change) { emitState(m_state.copyWith(change)); }
    void startTimerCounterDown();
    void timerTicked(int seconds);
    void cancelAutoSubmit();
    void autoSubmit();
    QCoro::Task<> requestCode();
    QCoro::Task<> submitVerifyCode();
    QCoro::Task<> requestNewCode();

    Collaborators m_collaborators;
    zentrel_network::Clock& m_clock;
    Ticker m_ticker;
    Ticker::Subscription m_tickSubscription;
    quint64 m_autoSubmit = 0; // the scheduled automatic submit, 0 when none
    int m_remainingSeconds = 0;
    bool m_closed = false;
    RegisterState m_state;
};

} // namespace zentrel_authentication_fast_responsive
