#include "zentrel_authentication_fast_responsive/bloc_repository.h"

#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_network/wire/json.h"

namespace zentrel_authentication_fast_responsive {

namespace {

const QString registerUserPath = QStringLiteral("/Idp/UserRegistration/RegisterUser");
const QString passwordLessPath = QStringLiteral("/Idp/Account/Login/PasswordLess");
const QString generateCaptchaPath = QStringLiteral("/Idp/Account/GenerateCaptcha");
const QString verifyCaptchaPath = QStringLiteral("/Idp/Account/VerifyCaptcha");

} // namespace

BlocRepository::BlocRepository(zentrel::TypeRegistry& registry)
    : m_registry(registry) {}

BlocRepository::BlocRepository()
    : BlocRepository(zentrel::TypeRegistry::app()) {}

QCoro::Task<QString> BlocRepository::registerOrLogin(QString number) {
    // The client is held for the whole exchange, whatever happens to the registry meanwhile.
    const std::shared_ptr<ApiBaseHelper> api = m_registry.get<ApiBaseHelper>();
    wire::Json body = wire::Json::object();
    body["phone"] = wire::write(number);
    const HttpReply reply = co_await api->post(registerUserPath, wire::encode(body));
    co_return reply.bodyText();
}

QCoro::Task<std::shared_ptr<const AccessTokenModel>> BlocRepository::loginPasswordLess(QString number,
                                                                                       QString code) {
    const std::shared_ptr<ApiBaseHelper> api = m_registry.get<ApiBaseHelper>();
    wire::Json body = wire::Json::object();
    body["phone"] = wire::write(number);
    body["verifyCode"] = wire::write(code);
    const HttpReply reply = co_await api->post(passwordLessPath, wire::encode(body));
    co_return std::make_shared<const AccessTokenModel>(AccessTokenModel::fromJson(reply.bodyText()));
}

QCoro::Task<std::shared_ptr<const CaptchaModel>> BlocRepository::generateCaptcha() {
    const std::shared_ptr<ApiBaseHelper> api = m_registry.get<ApiBaseHelper>();
    const HttpReply reply = co_await api->get(generateCaptchaPath);
    co_return std::make_shared<const CaptchaModel>(CaptchaModel::fromJson(reply.bodyText()));
}

QCoro::Task<QString> BlocRepository::verifyCaptcha(std::optional<QString> captchaText,
                                                   std::optional<QString> captchaToken, QString captchaCode) {
    const std::shared_ptr<ApiBaseHelper> api = m_registry.get<ApiBaseHelper>();
    wire::Json body = wire::Json::object();
    body["captchaText"] = wire::write(captchaText);
    body["captchaToken"] = wire::write(captchaToken);
    body["captchaCode"] = wire::write(captchaCode);
    const HttpReply reply = co_await api->post(verifyCaptchaPath, wire::encode(body));
    co_return reply.bodyText();
}

} // namespace zentrel_authentication_fast_responsive
