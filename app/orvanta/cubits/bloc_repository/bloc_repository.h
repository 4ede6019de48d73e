#pragma once

#include "app_services/app_services.h"

#include "orvanta/models/app_version_model.h"
#include "orvanta/models/balance_model.h"
#include "orvanta/models/completed_courses_model.h"
#include "orvanta/models/course_content_model.h"
#include "orvanta/models/dashboard_model.h"
#include "orvanta/models/enter_online_course_room_model.h"
#include "orvanta/models/open_browser_model.h"
#include "orvanta/models/package_details_model.h"
#include "orvanta/models/practice_upload_model.h"
#include "orvanta/models/profile_model.h"
#include "orvanta/models/proforma_invoice_model.h"
#include "orvanta/models/wallet_model.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDate>
#include <QString>

#include <memory>
#include <optional>

namespace zentrel_network {
class ApiBaseHelper;
}

namespace orvanta::cubits::bloc_repository {

// The learning app's gateway repository: one operation per endpoint the learner screens use. Each builds
// the path and JSON body, sends it through ApiBaseHelper and reads the answer into its model (or gives
// the body text). It catches nothing: the client's request errors, SpatialBehaviorException and the
// models' wire::DecodeError reach the caller unchanged. No caching, no retry.
//
// The repository holds no state; callers make one for each use. An operation never touches the
// repository again once it has sent its request, so a repository may end before the answer comes.
class BlocRepository {
public:
    // The values of a profile update; absent texts are sent as null.
    struct ProfileUpdate {
        QString id; // the people id (the token's `sub`), or the empty text
        std::optional<QString> firstName;
        std::optional<QString> lastName;
        std::optional<QString> enFirstName;
        std::optional<QString> enLastName;
        std::optional<QString> telephone;
        std::optional<QString> nationalCode;
        std::optional<QDate> birthDate; // sent as Gregorian "yyyy-MM-dd"
        std::optional<QString> fatherName;
        std::optional<QString> job;
        std::optional<QString> fieldOfStudy;
        std::optional<QString> email;
        std::optional<QString> province;
        std::optional<QString> city;
        std::optional<QString> postalCode;
        std::optional<QString> addressText;
        std::optional<QString> nationalCodeImage;
    };

    // Every operation takes the client registered in the type-keyed registry of `services` when it runs;
    // appVersion sends their app name as "ApplicationName".
    explicit BlocRepository(app_services::AppServices& services = app_services::AppServices::instance());
    // Every operation uses `api` (tests, or a caller that holds the client already).
    explicit BlocRepository(std::shared_ptr<zentrel_network::ApiBaseHelper> api,
                            app_services::AppServices& services = app_services::AppServices::instance());

    QCoro::Task<std::shared_ptr<const orvanta::models::ProfileModel>> getProfile(QString peopleId) const;
    QCoro::Task<std::shared_ptr<const orvanta::models::ProfileModel>>
    updateProfile(ProfileUpdate update) const;
    QCoro::Task<std::shared_ptr<const orvanta::models::PracticeUploadModel>>
    uploadPracticeFile(QByteArray bytes, QString fileName) const;
    QCoro::Task<std::shared_ptr<const orvanta::models::CourseContentModel>>
    getCourseContent(QString courseId) const;
    QCoro::Task<QString> courseSessionFileReadCompleted(qint64 sessionFileId) const;
    QCoro::Task<QString> courseSessionFileInProgress(qint64 sessionFileId) const;
    QCoro::Task<std::shared_ptr<const orvanta::models::EnterOnlineCourseRoomModel>>
    openEnterRoomClass(qint64 courseId, qint64 sessionFileId, qint64 sessionId) const;
    QCoro::Task<QString> submitUserPractice(qint64 sessionFileId, std::optional<QString> description,
                                            std::optional<QString> url, QString urlName) const;
    QCoro::Task<std::shared_ptr<const orvanta::models::CompletedCoursesModel>> getCompletedCourses() const;
    QCoro::Task<std::shared_ptr<const orvanta::models::DashboardModel>> getDashboard() const;
    QCoro::Task<std::shared_ptr<const orvanta::models::PackageDetailsModel>>
    getPackageDetails(QString packageId) const;
    QCoro::Task<std::shared_ptr<const orvanta::models::ProformaInvoiceModel>>
    getProformaInvoice(QString id, bool isInstallment) const;
    QCoro::Task<std::shared_ptr<const orvanta::models::WalletModel>> getWallet() const;
    QCoro::Task<std::shared_ptr<const orvanta::models::BalanceModel>> getBalance() const;
    // `key`: "TransactionDetails" (the transaction list) or "LastInvoicePayment" (paying the last invoice).
    QCoro::Task<std::shared_ptr<const orvanta::models::OpenBrowserModel>> openBrowser(QString key) const;
    // Sent without the bearer token, also while a learner is signed in.
    QCoro::Task<std::shared_ptr<const orvanta::models::AppVersionModel>> appVersion() const;

private:
    [[nodiscard]] std::shared_ptr<zentrel_network::ApiBaseHelper> client() const;

    app_services::AppServices* m_services;
    std::shared_ptr<zentrel_network::ApiBaseHelper> m_api;
};

} // namespace orvanta::cubits::bloc_repository
