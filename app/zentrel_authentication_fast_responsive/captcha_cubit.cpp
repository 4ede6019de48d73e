#include "zentrel_authentication_fast_responsive/captcha_cubit.h"

#include "app_services/app_services.h"

#include "zentrel_authentication_fast_responsive/app_collaborators.h"
#include "zentrel_authentication_fast_responsive/request_outcome.h"

#include <QPointer>

namespace zentrel_authentication_fast_responsive {

using Status = CaptchaState::Status;

CaptchaCubit::CaptchaCubit(QObject* parent)
    : CaptchaCubit(appCaptchaCollaborators(app_services::AppServices::instance()), parent) {}

CaptchaCubit::CaptchaCubit(Collaborators collaborators, QObject* parent)
    : QObject(parent)
    , m_collaborators(std::move(collaborators)) {
    generateCaptcha();
}

CaptchaCubit::~CaptchaCubit() {
    close();
}

void CaptchaCubit::emitState(const CaptchaState& next) {
    if (m_closed || next == m_state) {
        return;
    }
    m_state = next;
    emit stateChanged();
}

void CaptchaCubit::generateCaptcha() {
    if (m_closed) {
        return;
    }
    fetchImage();
}

QCoro::Task<> CaptchaCubit::fetchImage() {
    const quint64 request = ++m_imageRequest;
    change({.generateStatus = Status::loading});

    QPointer<CaptchaCubit> self(this);
    auto repository = m_collaborators.repository;
    const auto outcome = co_await awaitOutcome(repository->generateCaptcha());
    // Only the latest request decides what the image area shows: an earlier answer arriving late would
    // pair the image on screen with a superseded captcha.
    if (!self || m_closed || request != m_imageRequest) {
        co_return;
    }
    if (outcome.failed) {
        change({.generateStatus = Status::failure, .captchaModel = CaptchaState::ModelPtr()});
        co_return;
    }
    change({.generateStatus = Status::loaded, .captchaModel = *outcome.value});
}

void CaptchaCubit::setCaptcha(const QString& text) {
    change({.captchaCode = text, .errorTextActivate = false});
}

void CaptchaCubit::verifyCaptcha() {
    if (m_closed) {
        return;
    }
    sendCode();
}

QCoro::Task<> CaptchaCubit::sendCode() {
    if (!m_state.captchaCode || m_state.captchaCode->size() < minimumCodeLength) {
        change({.errorTextActivate = true});
        co_return;
    }
    change({.verifyStatus = Status::loading, .errorTextActivate = false});

    const CaptchaState::ModelPtr model = m_state.captchaModel;
    if (!model) {
        // No image ever arrived, so there is nothing to verify against: as a refused code.
        change({.verifyStatus = Status::failure, .errorTextActivate = true});
        co_return;
    }
    QPointer<CaptchaCubit> self(this);
    auto repository = m_collaborators.repository;
    const auto outcome = co_await awaitOutcome(repository->verifyCaptcha(
        model->captchaText, model->captchaToken, m_state.captchaCode.value_or(QString())));
    if (!self || m_closed) {
        co_return;
    }
    if (outcome.failed) {
        change({.verifyStatus = Status::failure, .errorTextActivate = true});
        co_return;
    }
    // Closing the dialogs removes this one too; its state stays as it is until then.
    m_collaborators.closeAllDialogs();
}

void CaptchaCubit::close() {
    m_closed = true;
}

} // namespace zentrel_authentication_fast_responsive
