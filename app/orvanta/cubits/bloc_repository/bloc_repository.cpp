/*
 * Turns each learner request into one HTTP call on the API client and reads the answer into a
 * shared const model, or returns the body text as it is. Every method fetches the client at its
 * start: the one given to the constructor, or else the type registry's ApiBaseHelper. Request
 * bodies are built as JSON objects, with strings and optional values written through wire::write.
 * Every get and post passes true as its last argument except the app version request, which passes
 * false.
 */
#include "orvanta/cubits/bloc_repository/bloc_repository.h"

#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_network/wire/json.h"

#include <QUrl>

#include <stdexcept>

namespace orvanta::cubits::bloc_repository {

namespace {

using zentrel_network::wire::Json;

// Query values come from outside (the token's claims, a route): escaped so they stay one value.
QString queryValue(const QString& value) {
    // toPercentEncoding escapes every byte except unreserved characters, so a value holding '&' or
    // '=' stays one query value; for example, "a&b" becomes "a%26b".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The answer read straight from the body's UTF-8, as its model's fromJson reads the body text.
template <class Model> std::shared_ptr<const Model> read(const zentrel_network::HttpReply& reply) {
    // The body is decoded as a JSON object, and the model is built from that map and handed out as
    // const.
    return std::make_shared<const Model>(
        Model::fromMap(zentrel_network::wire::decodeObject(reply.bodyUtf8())));
}

Json sessionFileBody(qint64 sessionFileId) {
    Json body = Json::object();
    // Both the read-completed and in-progress requests send this body, which holds only the id.
    body["coursSessionFileId"] = sessionFileId;
    return body;
}

} // namespace

// The services are kept as a pointer, not a reference, so a repository can be copied and assigned.
BlocRepository::BlocRepository(app_services::AppServices& services)
    : m_services(&services) {}

BlocRepository::BlocRepository(std::shared_ptr<zentrel_network::ApiBaseHelper> api,
                               app_services::AppServices& services)
    : m_services(&services)
    , m_api(std::move(api)) {}

std::shared_ptr<zentrel_network::ApiBaseHelper> BlocRepository::client() const {
    // A client given to the constructor is used first. Otherwise the registry's ApiBaseHelper is
    // fetched on every call, so a client registered after the repository was made is still found.
    return m_api ? m_api : m_services->typeRegistry().get<zentrel_network::ApiBaseHelper>();
}

QCoro::Task<std::shared_ptr<const orvanta::models::ProfileModel>>
BlocRepository::getProfile(QString peopleId) const {
    const auto api = client();
    // The id is escaped into the query string, so any character in it stays part of the value.
    const zentrel_network::HttpReply reply = co_await api->get(
        QStringLiteral("/People/api/People/GetById?peopleId=") + queryValue(peopleId), true);
    co_return read<orvanta::models::ProfileModel>(reply);
}

QCoro::Task<std::shared_ptr<const orvanta::models::ProfileModel>>
BlocRepository::updateProfile(ProfileUpdate update) const {
    const auto api = client();
    Json address = Json::object();
    // The postal code and address text are nested under "address", not placed at the top level of
    // the body.
    address["postalCode"] = zentrel_network::wire::write(update.postalCode);
    address["addressText"] = zentrel_network::wire::write(update.addressText);
    Json body = Json::object();
    body["id"] = zentrel_network::wire::write(update.id);
    body["firstName"] = zentrel_network::wire::write(update.firstName);
    body["lastName"] = zentrel_network::wire::write(update.lastName);
    body["enFirstName"] = zentrel_network::wire::write(update.enFirstName);
    body["enLastName"] = zentrel_network::wire::write(update.enLastName);
    body["telephone"] = zentrel_network::wire::write(update.telephone);
    body["nationalCode"] = zentrel_network::wire::write(update.nationalCode);
    // A missing or invalid date is sent as JSON null. A valid one is sent as text in yyyy-MM-dd
    // form, for example "1990-05-07".
    body["birthDate"] =
        update.birthDate && update.birthDate->isValid()
            ? zentrel_network::wire::write(update.birthDate->toString(QStringLiteral("yyyy-MM-dd")))
            : Json(nullptr);
    body["fatherName"] = zentrel_network::wire::write(update.fatherName);
    body["job"] = zentrel_network::wire::write(update.job);
    body["fieldOfStudy"] = zentrel_network::wire::write(update.fieldOfStudy);
    body["email"] = zentrel_network::wire::write(update.email);
    body["province"] = zentrel_network::wire::write(update.province);
    body["city"] = zentrel_network::wire::write(update.city);
    body["address"] = std::move(address);
    body["nationalCodeImage"] = zentrel_network::wire::write(update.nationalCodeImage);
    // This is the only PUT, and it passes no flag after the body.
    const zentrel_network::HttpReply reply = co_await api->put(
        QStringLiteral("/People/api/People/BaseUpdatePeople"), zentrel_network::wire::encode(body));
    // The reply is read as a profile, just as getProfile's is.
    co_return read<orvanta::models::ProfileModel>(reply);
}

QCoro::Task<std::shared_ptr<const orvanta::models::PracticeUploadModel>>
BlocRepository::uploadPracticeFile(QByteArray bytes, QString fileName) const {
    const auto api = client();
    // This sends bytes held in memory. uploadPracticeFileFrom sends a file by its path to the same
    // endpoint, and both replies are read as the same model.
    const zentrel_network::HttpReply reply =
        co_await api->upload(QStringLiteral("/FileManager/api/File/AddFiles"), bytes, fileName);
    co_return read<orvanta::models::PracticeUploadModel>(reply);
}

QCoro::Task<std::shared_ptr<const orvanta::models::PracticeUploadModel>>
BlocRepository::uploadPracticeFileFrom(QString filePath, QString fileName) const {
    const auto api = client();
    const zentrel_network::HttpReply reply =
        co_await api->uploadFile(QStringLiteral("/FileManager/api/File/AddFiles"), filePath, fileName);
    co_return read<orvanta::models::PracticeUploadModel>(reply);
}

QCoro::Task<std::shared_ptr<const orvanta::models::CourseContentModel>>
BlocRepository::getCourseContent(QString courseId) const {
    const auto api = client();
    Json body = Json::object();
    body["id"] = zentrel_network::wire::write(courseId);
    // The token field is always sent as an empty string.
    body["token"] = "";
    const zentrel_network::HttpReply reply = co_await api->post(
        QStringLiteral("/orvanta/api/Main/SessionDetails"), zentrel_network::wire::encode(body), true);
    co_return read<orvanta::models::CourseContentModel>(reply);
}

QCoro::Task<QString> BlocRepository::courseSessionFileReadCompleted(qint64 sessionFileId) const {
    const auto api = client();
    const zentrel_network::HttpReply reply =
        co_await api->post(QStringLiteral("/orvanta/api/Home/CourseSessionFileRead"),
                           zentrel_network::wire::encode(sessionFileBody(sessionFileId)), true);
    // The body text is returned unread; the caller decides what it means.
    co_return reply.bodyText();
}

QCoro::Task<QString> BlocRepository::courseSessionFileInProgress(qint64 sessionFileId) const {
    const auto api = client();
    const zentrel_network::HttpReply reply =
        co_await api->post(QStringLiteral("/orvanta/api/Home/CourseSessionFileInProgress"),
                           zentrel_network::wire::encode(sessionFileBody(sessionFileId)), true);
    // This is the same body as courseSessionFileReadCompleted, sent to the in-progress path.
    co_return reply.bodyText();
}

QCoro::Task<std::shared_ptr<const orvanta::models::EnterOnlineCourseRoomModel>>
BlocRepository::openEnterRoomClass(qint64 courseId, qint64 sessionFileId, qint64 sessionId) const {
    const auto api = client();
    Json body = Json::object();
    // The three ids are sent as JSON numbers, not strings.
    body["courseId"] = courseId;
    body["courseSessionFileId"] = sessionFileId;
    body["courseSessionId"] = sessionId;
    const zentrel_network::HttpReply reply = co_await api->post(QStringLiteral("/orvanta/api/Home/LoginUrl"),
                                                                zentrel_network::wire::encode(body), true);
    co_return read<orvanta::models::EnterOnlineCourseRoomModel>(reply);
}

QCoro::Task<QString> BlocRepository::submitUserPractice(qint64 sessionFileId,
                                                        std::optional<QString> description,
                                                        std::optional<QString> url, QString urlName) const {
    const auto api = client();
    Json body = Json::object();
    body["courseSessionFileId"] = sessionFileId;
    // The description and url are optional and pass through wire::write; urlName is always given.
    body["description"] = zentrel_network::wire::write(description);
    body["url"] = zentrel_network::wire::write(url);
    body["urlName"] = zentrel_network::wire::write(urlName);
    const zentrel_network::HttpReply reply = co_await api->post(
        QStringLiteral("/orvanta/api/Home/UserPractice"), zentrel_network::wire::encode(body), true);
    co_return reply.bodyText();
}

QCoro::Task<std::shared_ptr<const orvanta::models::CompletedCoursesModel>>
BlocRepository::getCompletedCourses() const {
    const auto api = client();
    const zentrel_network::HttpReply reply =
        co_await api->get(QStringLiteral("/orvanta/api/Basket/UserCourses/1"), true);
    co_return read<orvanta::models::CompletedCoursesModel>(reply);
}

QCoro::Task<std::shared_ptr<const orvanta::models::DashboardModel>> BlocRepository::getDashboard() const {
    const auto api = client();
    const zentrel_network::HttpReply reply =
        co_await api->get(QStringLiteral("/orvanta/api/Basket/UserAllCourseAndPackage"), true);
    co_return read<orvanta::models::DashboardModel>(reply);
}

QCoro::Task<std::shared_ptr<const orvanta::models::PackageDetailsModel>>
BlocRepository::getPackageDetails(QString packageId) const {
    const auto api = client();
    // The package id is escaped into the query, as the profile id is.
    const zentrel_network::HttpReply reply = co_await api->get(
        QStringLiteral("/orvanta/api/Basket/UserPackageCoursesV2?PackageId=") + queryValue(packageId), true);
    co_return read<orvanta::models::PackageDetailsModel>(reply);
}

QCoro::Task<std::shared_ptr<const orvanta::models::ProformaInvoiceModel>>
BlocRepository::getProformaInvoice(QString id, bool isInstallment) const {
    const auto api = client();
    Json body = Json::object();
    body["id"] = zentrel_network::wire::write(id);
    // The flag is sent as a JSON boolean.
    body["isInstallment"] = isInstallment;
    const zentrel_network::HttpReply reply = co_await api->post(QStringLiteral("/orvanta/api/Basket/Bill"),
                                                                zentrel_network::wire::encode(body), true);
    co_return read<orvanta::models::ProformaInvoiceModel>(reply);
}

QCoro::Task<std::shared_ptr<const orvanta::models::WalletModel>> BlocRepository::getWallet() const {
    const auto api = client();
    const zentrel_network::HttpReply reply =
        co_await api->get(QStringLiteral("/orvanta/api/Basket/Wallet"), true);
    co_return read<orvanta::models::WalletModel>(reply);
}

QCoro::Task<std::shared_ptr<const orvanta::models::BalanceModel>> BlocRepository::getBalance() const {
    const auto api = client();
    // The balance comes from the Wallet service's path, not from under /orvanta as getWallet's
    // answer does.
    const zentrel_network::HttpReply reply =
        co_await api->get(QStringLiteral("/Wallet/api/Credit/BalanceV2"), true);
    co_return read<orvanta::models::BalanceModel>(reply);
}

QCoro::Task<std::shared_ptr<const orvanta::models::OpenBrowserModel>>
BlocRepository::openBrowser(QString key) const {
    const auto api = client();
    Json body = Json::object();
    body["key"] = zentrel_network::wire::write(key);
    const zentrel_network::HttpReply reply = co_await api->post(
        QStringLiteral("/idp/Account/GetInteractiveTokenUrl"), zentrel_network::wire::encode(body), true);
    co_return read<orvanta::models::OpenBrowserModel>(reply);
}

QCoro::Task<std::shared_ptr<const orvanta::models::AppVersionModel>> BlocRepository::appVersion() const {
    // The name is read before the client is fetched. An empty name throws logic_error at once, so
    // a version request is never sent without it.
    const QString applicationName = m_services->applicationName();
    if (applicationName.isEmpty()) {
        throw std::logic_error("the flavour's app name is not set");
    }
    const auto api = client();
    Json body = Json::object();
    body["ApplicationName"] = zentrel_network::wire::write(applicationName);
    // The tenant id is the client's own clientId.
    body["TenantId"] = zentrel_network::wire::write(api->clientId());
    const zentrel_network::HttpReply reply =
        co_await api->post(QStringLiteral("/Idp/Tenant/Version"), zentrel_network::wire::encode(body), false);
    co_return read<orvanta::models::AppVersionModel>(reply);
}

} // namespace orvanta::cubits::bloc_repository
