#include "bloc_repository.h"

#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_network/wire/json.h"

#include <QUrl>

#include <stdexcept>

namespace orvanta {

namespace {

QString g_applicationName;

using wire::Json;

// Query values come from outside (the token's claims, a route): escaped so they stay one value.
QString queryValue(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

template <class Model> std::shared_ptr<const Model> read(const HttpReply& reply) {
    return std::make_shared<const Model>(Model::fromJson(reply.bodyText()));
}

Json sessionFileBody(qint64 sessionFileId) {
    Json body = Json::object();
    body["coursSessionFileId"] = sessionFileId;
    return body;
}

} // namespace

BlocRepository::BlocRepository(std::shared_ptr<ApiBaseHelper> api)
    : m_api(std::move(api)) {}

void BlocRepository::setApplicationName(QString name) {
    g_applicationName = std::move(name);
}

std::shared_ptr<ApiBaseHelper> BlocRepository::client() const {
    return m_api ? m_api : zentrel::TypeRegistry::app().get<ApiBaseHelper>();
}

QCoro::Task<std::shared_ptr<const ProfileModel>> BlocRepository::getProfile(QString peopleId) const {
    const auto api = client();
    const HttpReply reply = co_await api->get(
        QStringLiteral("/People/api/People/GetById?peopleId=") + queryValue(peopleId), true);
    co_return read<ProfileModel>(reply);
}

QCoro::Task<std::shared_ptr<const ProfileModel>> BlocRepository::updateProfile(ProfileUpdate update) const {
    const auto api = client();
    Json address = Json::object();
    address["postalCode"] = wire::write(update.postalCode);
    address["addressText"] = wire::write(update.addressText);
    Json body = Json::object();
    body["id"] = wire::write(update.id);
    body["firstName"] = wire::write(update.firstName);
    body["lastName"] = wire::write(update.lastName);
    body["enFirstName"] = wire::write(update.enFirstName);
    body["enLastName"] = wire::write(update.enLastName);
    body["telephone"] = wire::write(update.telephone);
    body["nationalCode"] = wire::write(update.nationalCode);
    body["birthDate"] = update.birthDate && update.birthDate->isValid()
                            ? wire::write(update.birthDate->toString(QStringLiteral("yyyy-MM-dd")))
                            : Json(nullptr);
    body["fatherName"] = wire::write(update.fatherName);
    body["job"] = wire::write(update.job);
    body["fieldOfStudy"] = wire::write(update.fieldOfStudy);
    body["email"] = wire::write(update.email);
    body["province"] = wire::write(update.province);
    body["city"] = wire::write(update.city);
    body["address"] = std::move(address);
    body["nationalCodeImage"] = wire::write(update.nationalCodeImage);
    const HttpReply reply =
        co_await api->put(QStringLiteral("/People/api/People/BaseUpdatePeople"), wire::encode(body));
    co_return read<ProfileModel>(reply);
}

QCoro::Task<std::shared_ptr<const PracticeUploadModel>>
BlocRepository::uploadPracticeFile(QByteArray bytes, QString fileName) const {
    const auto api = client();
    const HttpReply reply =
        co_await api->upload(QStringLiteral("/FileManager/api/File/AddFiles"), bytes, fileName);
    co_return read<PracticeUploadModel>(reply);
}

QCoro::Task<std::shared_ptr<const PracticeUploadModel>>
BlocRepository::uploadPracticeFileFrom(QString filePath, QString fileName) const {
    const auto api = client();
    const HttpReply reply =
        co_await api->uploadFile(QStringLiteral("/FileManager/api/File/AddFiles"), filePath, fileName);
    co_return read<PracticeUploadModel>(reply);
}

QCoro::Task<std::shared_ptr<const CourseContentModel>>
BlocRepository::getCourseContent(QString courseId) const {
    const auto api = client();
    Json body = Json::object();
    body["id"] = wire::write(courseId);
    body["token"] = "";
    const HttpReply reply =
        co_await api->post(QStringLiteral("/orvanta/api/Main/SessionDetails"), wire::encode(body), true);
    co_return read<CourseContentModel>(reply);
}

QCoro::Task<QString> BlocRepository::courseSessionFileReadCompleted(qint64 sessionFileId) const {
    const auto api = client();
    const HttpReply reply = co_await api->post(QStringLiteral("/orvanta/api/Home/CourseSessionFileRead"),
                                               wire::encode(sessionFileBody(sessionFileId)), true);
    co_return reply.bodyText();
}

QCoro::Task<QString> BlocRepository::courseSessionFileInProgress(qint64 sessionFileId) const {
    const auto api = client();
    const HttpReply reply =
        co_await api->post(QStringLiteral("/orvanta/api/Home/CourseSessionFileInProgress"),
                           wire::encode(sessionFileBody(sessionFileId)), true);
    co_return reply.bodyText();
}

QCoro::Task<std::shared_ptr<const EnterOnlineCourseRoomModel>>
BlocRepository::openEnterRoomClass(qint64 courseId, qint64 sessionFileId, qint64 sessionId) const {
    const auto api = client();
    Json body = Json::object();
    body["courseId"] = courseId;
    body["courseSessionFileId"] = sessionFileId;
    body["courseSessionId"] = sessionId;
    const HttpReply reply =
        co_await api->post(QStringLiteral("/orvanta/api/Home/LoginUrl"), wire::encode(body), true);
    co_return read<EnterOnlineCourseRoomModel>(reply);
}

QCoro::Task<QString> BlocRepository::submitUserPractice(qint64 sessionFileId,
                                                        std::optional<QString> description,
                                                        std::optional<QString> url, QString urlName) const {
    const auto api = client();
    Json body = Json::object();
    body["courseSessionFileId"] = sessionFileId;
    body["description"] = wire::write(description);
    body["url"] = wire::write(url);
    body["urlName"] = wire::write(urlName);
    const HttpReply reply =
        co_await api->post(QStringLiteral("/orvanta/api/Home/UserPractice"), wire::encode(body), true);
    co_return reply.bodyText();
}

QCoro::Task<std::shared_ptr<const CompletedCoursesModel>> BlocRepository::getCompletedCourses() const {
    const auto api = client();
    const HttpReply reply = co_await api->get(QStringLiteral("/orvanta/api/Basket/UserCourses/1"), true);
    co_return read<CompletedCoursesModel>(reply);
}

QCoro::Task<std::shared_ptr<const DashboardModel>> BlocRepository::getDashboard() const {
    const auto api = client();
    const HttpReply reply =
        co_await api->get(QStringLiteral("/orvanta/api/Basket/UserAllCourseAndPackage"), true);
    co_return read<DashboardModel>(reply);
}

QCoro::Task<std::shared_ptr<const PackageDetailsModel>>
BlocRepository::getPackageDetails(QString packageId) const {
    const auto api = client();
    const HttpReply reply = co_await api->get(
        QStringLiteral("/orvanta/api/Basket/UserPackageCoursesV2?PackageId=") + queryValue(packageId), true);
    co_return read<PackageDetailsModel>(reply);
}

QCoro::Task<std::shared_ptr<const ProformaInvoiceModel>>
BlocRepository::getProformaInvoice(QString id, bool isInstallment) const {
    const auto api = client();
    Json body = Json::object();
    body["id"] = wire::write(id);
    body["isInstallment"] = isInstallment;
    const HttpReply reply =
        co_await api->post(QStringLiteral("/orvanta/api/Basket/Bill"), wire::encode(body), true);
    co_return read<ProformaInvoiceModel>(reply);
}

QCoro::Task<std::shared_ptr<const WalletModel>> BlocRepository::getWallet() const {
    const auto api = client();
    const HttpReply reply = co_await api->get(QStringLiteral("/orvanta/api/Basket/Wallet"), true);
    co_return read<WalletModel>(reply);
}

QCoro::Task<std::shared_ptr<const BalanceModel>> BlocRepository::getBalance() const {
    const auto api = client();
    const HttpReply reply = co_await api->get(QStringLiteral("/Wallet/api/Credit/BalanceV2"), true);
    co_return read<BalanceModel>(reply);
}

QCoro::Task<std::shared_ptr<const OpenBrowserModel>> BlocRepository::openBrowser(QString key) const {
    const auto api = client();
    Json body = Json::object();
    body["key"] = wire::write(key);
    const HttpReply reply =
        co_await api->post(QStringLiteral("/idp/Account/GetInteractiveTokenUrl"), wire::encode(body), true);
    co_return read<OpenBrowserModel>(reply);
}

QCoro::Task<std::shared_ptr<const AppVersionModel>> BlocRepository::appVersion() const {
    if (g_applicationName.isEmpty()) {
        throw std::logic_error("the flavour's app name is not set");
    }
    const auto api = client();
    Json body = Json::object();
    body["ApplicationName"] = wire::write(g_applicationName);
    body["TenantId"] = wire::write(api->clientId());
    const HttpReply reply =
        co_await api->post(QStringLiteral("/Idp/Tenant/Version"), wire::encode(body), false);
    co_return read<AppVersionModel>(reply);
}

} // namespace orvanta
