/*
 * Implements the four sign-in requests as coroutines over the registry's gateway client. Each
 * builds a JSON object with the wire helpers and sends it to one fixed path; the captcha request
 * is a GET with no body. The reply text is then returned raw or decoded into a model. Nothing is
 * kept between calls. Anything the client or a fromJson throws reaches the awaiting caller through
 * the task.
 */
#include "zentrel_authentication_fast_responsive/bloc_repository.h"

#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_network/wire/json.h"

namespace zentrel_authentication_fast_responsive {

namespace {

// Fixed endpoint paths, passed unchanged to the client's post or get.
const QString registerUserPath = QStringLiteral("/Idp/UserRegistration/RegisterUser");
const QString passwordLessPath = QStringLiteral("/Idp/Account/Login/PasswordLess");
const QString generateCaptchaPath = QStringLiteral("/Idp/Account/GenerateCaptcha");
const QString verifyCaptchaPath = QStringLiteral("/Idp/Account/VerifyCaptcha");

} // namespace

BlocRepository::BlocRepository(zentrel_network::TypeRegistry& registry)
    : m_registry(registry) {}

QCoro::Task<QString> BlocRepository::registerOrLogin(QString number) {
    // The client is held for the whole exchange, whatever happens to the registry meanwhile.
    const std::shared_ptr<zentrel_network::ApiBaseHelper> api =
        m_registry.get<zentrel_network::ApiBaseHelper>();
    zentrel_network::wire::Json body = zentrel_network::wire::Json::object();
    // The body is a one-key object: {"phone": number}.
    body["phone"] = zentrel_network::wire::write(number);
    const zentrel_network::HttpReply reply =
        co_await api->post(registerUserPath, zentrel_network::wire::encode(body));
    // Returns the raw body text; reading meaning from it is left to the caller.
    co_return reply.bodyText();
}

QCoro::Task<std::shared_ptr<const zentrel_authentication_token::AccessTokenModel>>
BlocRepository::loginPasswordLess(QString number, QString code) {
    const std::shared_ptr<zentrel_network::ApiBaseHelper> api =
        m_registry.get<zentrel_network::ApiBaseHelper>();
    zentrel_network::wire::Json body = zentrel_network::wire::Json::object();
    body["phone"] = zentrel_network::wire::write(number);
    // The code goes beside the same "phone" key the registration request uses.
    body["verifyCode"] = zentrel_network::wire::write(code);
    const zentrel_network::HttpReply reply =
        co_await api->post(passwordLessPath, zentrel_network::wire::encode(body));
    // Parses the reply as an access token model. It is wrapped in a shared const pointer so the
    // holders can pass it on without copying it.
    co_return std::make_shared<const zentrel_authentication_token::AccessTokenModel>(
        zentrel_authentication_token::AccessTokenModel::fromJson(reply.bodyText()));
}

QCoro::Task<std::shared_ptr<const CaptchaModel>> BlocRepository::generateCaptcha() {
    const std::shared_ptr<zentrel_network::ApiBaseHelper> api =
        m_registry.get<zentrel_network::ApiBaseHelper>();
    // The captcha request sends no body; its answer is decoded by CaptchaModel::fromJson.
    const zentrel_network::HttpReply reply = co_await api->get(generateCaptchaPath);
    co_return std::make_shared<const CaptchaModel>(CaptchaModel::fromJson(reply.bodyText()));
}

QCoro::Task<QString> BlocRepository::verifyCaptcha(std::optional<QString> captchaText,
                                                   std::optional<QString> captchaToken, QString captchaCode) {
    const std::shared_ptr<zentrel_network::ApiBaseHelper> api =
        m_registry.get<zentrel_network::ApiBaseHelper>();
    zentrel_network::wire::Json body = zentrel_network::wire::Json::object();
    // Text and token are passed as optionals, exactly as the captcha answer gave them.
    body["captchaText"] = zentrel_network::wire::write(captchaText);
    body["captchaToken"] = zentrel_network::wire::write(captchaToken);
    body["captchaCode"] = zentrel_network::wire::write(captchaCode);
    const zentrel_network::HttpReply reply =
        co_await api->post(verifyCaptchaPath, zentrel_network::wire::encode(body));
    // As with registration, the raw body is returned. The captcha holder treats only a thrown
    // failure as a refused code.
    co_return reply.bodyText();
}

} // namespace zentrel_authentication_fast_responsive
