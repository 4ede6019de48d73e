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
#include <QFile>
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

// A fresh client: nothing of the gateway's session (token, cookies) reaches the file's host.
std::unique_ptr<QNetworkAccessManager> plainClient() {
    auto network = std::make_unique<QNetworkAccessManager>();
    network->setCookieJar(new zentrel_widgets::NoCookieJar(network.get()));
    network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    return network;
}

QNetworkReply* plainGet(QNetworkAccessManager& network, const QUrl& url,
                        app_services::AppServices& services) {
    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(maxRedirects);
    QNetworkReply* reply = network.get(request);
    new zentrel_widgets::ReplyInactivityGuard(reply, services.downloadInactivityLimit(), services.clock());
    return reply;
}

bool succeeded(const QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status >= 200 && status <= 299;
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

    auto network = plainClient();
    std::unique_ptr<QNetworkReply> reply(plainGet(*network, url, services));
    if (!reply->isFinished()) {
        co_await qCoro(reply.get(), &QNetworkReply::finished);
    }

    if (!succeeded(*reply)) {
        showFailure();
        co_return;
    }
    QByteArray bytes = reply->readAll();
    reply.reset();
    network.reset();
    co_await saveAs(std::move(bytes), downloadFileName(fileName), services);
}

QCoro::Task<bool> fetchToFile(QString address, QString path, app_services::AppServices& services) {
    const QUrl url(address);
    if (!engine::isWebAddress(url)) {
        co_return false;
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        co_return false;
    }
    // Written as it arrives; a failed write ends the fetch. Declared before the reply, which ends first.
    bool written = true;
    auto network = plainClient();
    std::unique_ptr<QNetworkReply> reply(plainGet(*network, url, services));
    QNetworkReply* raw = reply.get();
    QFile* out = file.get();
    const auto drain = [out, raw, &written] {
        const QByteArray chunk = raw->readAll();
        if (written && out->write(chunk) != chunk.size()) {
            written = false;
            raw->abort();
        }
    };
    QObject::connect(raw, &QNetworkReply::readyRead, raw, drain);
    if (!reply->isFinished()) {
        co_await qCoro(raw, &QNetworkReply::finished);
    }
    drain();
    const bool ok = written && succeeded(*reply) && out->flush();
    file->close();
    co_return ok;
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
