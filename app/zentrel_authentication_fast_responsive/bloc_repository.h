#pragma once

#include "app_services/app_services.h"

#include "zentrel_authentication_fast_responsive/sign_in_requests.h"

namespace zentrel_network {
class TypeRegistry;
}

namespace zentrel_authentication_fast_responsive {

// The sign-in repository. Stateless: each operation takes the gateway client from the registry at the
// moment it runs and sends its request without the bearer token. It catches nothing.
class BlocRepository final : public SignInRequests {
public:
    explicit BlocRepository(
        zentrel_network::TypeRegistry& registry = app_services::AppServices::instance().typeRegistry());

    QCoro::Task<QString> registerOrLogin(QString number) override;
    QCoro::Task<std::shared_ptr<const zentrel_authentication_token::AccessTokenModel>>
    loginPasswordLess(QString number, QString code) override;
    QCoro::Task<std::shared_ptr<const CaptchaModel>> generateCaptcha() override;
    QCoro::Task<QString> verifyCaptcha(std::optional<QString> captchaText,
                                       std::optional<QString> captchaToken, QString captchaCode) override;

private:
    zentrel_network::TypeRegistry& m_registry;
};

} // namespace zentrel_authentication_fast_responsive
