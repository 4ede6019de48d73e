#pragma once

#include "zentrel_authentication_fast_responsive/sign_in_requests.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <exception>
#include <memory>

namespace testing_support {

// One recorded request and how it is answered.
class FakeSignInCall : public QObject {
    Q_OBJECT
public:
    QString operation;
    QList<std::optional<QString>> arguments;
    bool held = false;
    bool settled = false;
    std::exception_ptr error;
signals:
    void released();
};

// The sign-in requests without a gateway: records every call and answers it at once, or, while
// `holdReplies` is set, only when the test settles it. An answer may be a failure.
class FakeSignInRequests final : public zentrel_authentication_fast_responsive::SignInRequests {
public:
    using Call = FakeSignInCall;

    QCoro::Task<QString> registerOrLogin(QString number) override;
    QCoro::Task<std::shared_ptr<const zentrel_authentication_token::AccessTokenModel>>
    loginPasswordLess(QString number, QString code) override;
    QCoro::Task<std::shared_ptr<const zentrel_authentication_fast_responsive::CaptchaModel>>
    generateCaptcha() override;
    QCoro::Task<QString> verifyCaptcha(std::optional<QString> captchaText,
                                       std::optional<QString> captchaToken, QString captchaCode) override;

    // Answers a held call: with success, or with `error` thrown to the caller.
    void settle(int index, std::exception_ptr error = nullptr);
    // Fails every call still held, as the real client does with its open requests when it closes. A test
    // that leaves requests unanswered ends with this, so no caller waits past the test.
    void failHeldCalls();

    // Calls made so far; of one operation only when given.
    [[nodiscard]] QList<std::shared_ptr<Call>> calls(const QString& operation = QString()) const;
    [[nodiscard]] int count(const QString& operation) const { return int(calls(operation).size()); }

    bool holdReplies = false;
    // Thrown by the next request answered at once (then cleared).
    std::exception_ptr failNext;
    // What the successful requests give.
    std::shared_ptr<const zentrel_authentication_token::AccessTokenModel> accessToken =
        std::make_shared<const zentrel_authentication_token::AccessTokenModel>();
    std::shared_ptr<const zentrel_authentication_fast_responsive::CaptchaModel> captcha;

private:
    std::shared_ptr<Call> record(QString operation, QList<std::optional<QString>> arguments);
    template <class... Values> static QList<std::optional<QString>> arguments(const Values&... values) {
        QList<std::optional<QString>> out;
        (out.append(std::optional<QString>(values)), ...);
        return out;
    }
    static QCoro::Task<> answer(std::shared_ptr<Call> call);

    QList<std::shared_ptr<Call>> m_calls;
};

} // namespace testing_support
