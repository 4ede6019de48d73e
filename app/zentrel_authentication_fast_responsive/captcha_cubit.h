#pragma once

#include "zentrel_authentication_fast_responsive/captcha_state.h"
#include "zentrel_authentication_fast_responsive/sign_in_requests.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace zentrel_authentication_fast_responsive {

// The captcha dialog's state holder: fetches the security-code image as soon as it is made, keeps the
// typed code and verifies it. The dialog makes one and closes it when it goes.
class CaptchaCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zentrel_authentication_fast_responsive::CaptchaState state READ state NOTIFY stateChanged)

public:
    struct Collaborators {
        std::shared_ptr<SignInRequests> repository;
        // Closes every open dialog: this one and any beneath it.
        std::function<void()> closeAllDialogs;
    };

    static constexpr int minimumCodeLength = 2;

    // With the application's collaborators, for the dialog.
    explicit CaptchaCubit(QObject* parent = nullptr);
    CaptchaCubit(Collaborators collaborators, QObject* parent = nullptr);
    ~CaptchaCubit() override;

    [[nodiscard]] const CaptchaState& state() const { return m_state; }

    // The refresh tile: a new image; the typed code and the error flag stay as they are.
    Q_INVOKABLE void generateCaptcha();
    // Every change of the code field.
    Q_INVOKABLE void setCaptcha(const QString& text);
    // "تایید".
    Q_INVOKABLE void verifyCaptcha();
    // The dialog is going: no late reply reaches this holder any more.
    Q_INVOKABLE void close();

    [[nodiscard]] bool isClosed() const { return m_closed; }

signals:
    void stateChanged();

private:
    void emitState(const CaptchaState& next);
    void change(const CaptchaState::Change& change) { emitState(m_state.copyWith(change)); }
    QCoro::Task<> fetchImage();
    QCoro::Task<> sendCode();

    Collaborators m_collaborators;
    quint64 m_imageRequest = 0; // number of the latest image request
    bool m_closed = false;
    CaptchaState m_state;
};

} // namespace zentrel_authentication_fast_responsive
