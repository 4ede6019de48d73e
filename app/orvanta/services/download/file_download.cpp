#include "orvanta/services/download/file_download.h"

#include "app_services/app_services.h"

#include "engine/services/web_address.h"
#include "orvanta/utils/diagnostics.h"

#include "engine/service_registry.h"
#include "engine/services/file_dialog_service.h"
#include "zentrel_snakebar/snackbar.h"
#include "zentrel_widgets/no_cookie_jar.h"
#include "zentrel_widgets/reply_inactivity_guard.h"

#include <QCoroSignal>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

#include <memory>

namespace orvanta::services::download {

namespace {

constexpr int maxRedirects = 5;

void showFailure() {
    zentrel_snakebar::Snackbar::showError(QStringLiteral("مشکلی پیش آمده است"));
}

} // namespace

QString downloadFileName(const QString& fileName) {
    QString name = fileName;
    name.replace(u'/', u'_');
    name.replace(u'\\', u'_');
    return name;
}

QString addressForLog(const QString& address) {
    return QUrl(address).toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

QCoro::Task<> download(QString address, QString fileName, app_services::AppServices& services) {
    orvanta::utils::printDiagnostic(QStringLiteral("start download ") + addressForLog(address));
    const QUrl url(address);
    if (!engine::isWebAddress(url)) {
        showFailure();
        co_return;
    }

    // A fresh client for every download: nothing of the gateway's session reaches the file's host.
    auto network = std::make_unique<QNetworkAccessManager>();
    network->setCookieJar(new zentrel_widgets::NoCookieJar(network.get()));
    network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(maxRedirects);
    std::unique_ptr<QNetworkReply> reply(network->get(request));
    new zentrel_widgets::ReplyInactivityGuard(reply.get(), services.downloadInactivityLimit(),
                                              services.clock());
    if (!reply->isFinished()) {
        co_await qCoro(reply.get(), &QNetworkReply::finished);
    }

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        showFailure();
        co_return;
    }
    QByteArray bytes = reply->readAll();
    reply.reset();
    network.reset();
    co_await saveAs(std::move(bytes), downloadFileName(fileName), services);
}

QCoro::Task<> saveAs(QByteArray bytes, QString fileName, app_services::AppServices& services) {
    engine::ServiceRegistry* platform = services.platformServices();
    engine::FileDialogService* dialogs = platform ? platform->get<engine::FileDialogService>() : nullptr;
    if (!dialogs) {
        showFailure();
        co_return;
    }
    const std::optional<QString> path = co_await dialogs->saveFile(fileName, {});
    if (!path || path->isEmpty()) {
        co_return;
    }
    orvanta::utils::printDiagnostic(QStringLiteral("🐞"));
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        showFailure();
    }
}

} // namespace orvanta::services::download
