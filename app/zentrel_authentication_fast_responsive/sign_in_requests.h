#pragma once

#include "zentrel_authentication_fast_responsive/captcha_model.h"
#include "zentrel_authentication_token/access_token_model.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace zentrel_authentication_fast_responsive {

// The identity service's sign-in and captcha requests, as the sign-in and captcha holders need them.
// BlocRepository sends them through the gateway client; tests put a fake in its place.
// Every failure reaches the caller unchanged.
class SignInRequests {
public:
    virtual ~SignInRequests() = default;

    // Asks the gateway to text a code to `number`; gives the reply body, which no caller reads.
    virtual QCoro::Task<QString> registerOrLogin(QString number) = 0;
    // Signs in with the texted code.
    virtual QCoro::Task<std::shared_ptr<const zentrel_authentication_token::AccessTokenModel>>
    loginPasswordLess(QString number, QString code) = 0;
    // A new security-code image.
    virtual QCoro::Task<std::shared_ptr<const CaptchaModel>> generateCaptcha() = 0;
    // Sends back the current captcha's text and token with the code the learner read; gives the reply
    // body, which no caller reads.
    virtual QCoro::Task<QString> verifyCaptcha(std::optional<QString> captchaText,
                                               std::optional<QString> captchaToken, QString captchaCode) = 0;
};

} // namespace zentrel_authentication_fast_responsive
