#include "orvanta/services/download/file_download.h"

#include "app_services/app_services.h"

#include "engine/services/file_name.h"
#include "engine/services/web_address.h"
#include "orvanta/utils/diagnostics.h"

#include "engine/service_registry.h"
#include "engine/services/file_dialog_service.h"
#include "zentrel_snakebar/snackbar.h"
#include "zentrel_widgets/no_cookie_jar.h"
#include "zentrel_widgets/reply_inactivity_guard.h"

#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTemporaryFile>

#include <functional>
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

// Fetches `url` into `out` as the body arrives. True when a 2xx answer came whole, was written, and kept
// within `limit` bytes (no limit when negative).
QCoro::Task<bool> fetchInto(QUrl url, QIODevice* out, qint64 limit, app_services::AppServices& services) {
    auto network = plainClient();
    std::unique_ptr<QNetworkReply> reply(plainGet(*network, url, services));
    QNetworkReply* raw = reply.get();
    // The transport holds little of the body at a time: what arrives goes to `out`.
    raw->setReadBufferSize(1024 * 1024);
    bool written = true;
    qint64 received = 0;
    // Ended from the event loop, not inside the reply's own signal, whose end resumes this coroutine.
    const auto fail = [raw, &written] {
        written = false;
        QMetaObject::invokeMethod(raw, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    const auto drain = [out, raw, limit, &written, &received, fail] {
        if (!raw->isOpen()) {
            return;
        }
        const QByteArray chunk = raw->readAll();
        received += chunk.size();
        if (written && ((limit >= 0 && received > limit) || out->write(chunk) != chunk.size())) {
            fail();
        }
    };
    // An answer that says up front it is too long ends before its body.
    QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [raw, limit, &written, fail] {
        const QVariant length = raw->header(QNetworkRequest::ContentLengthHeader);
        if (written && limit >= 0 && length.isValid() && length.toLongLong() > limit) {
            fail();
        }
    });
    QObject::connect(raw, &QNetworkReply::readyRead, raw, drain);
    if (!reply->isFinished()) {
        co_await qCoro(raw, &QNetworkReply::finished);
    }
    drain();
    co_return written&& succeeded(*reply);
}

// Asks the learner where to save `fileName`, then writes what `write` puts into the file there in one
// piece: a failed write leaves no half-written file and shows the error toast.
QCoro::Task<> saveWith(QString fileName, std::function<bool(QIODevice&)> write,
                       app_services::AppServices& services) {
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
    // The learner's own document, where the learner chose: it gets the permissions of any new document
    // (a file it replaces keeps its own).
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit()) {
        file.cancelWriting();
        showFailure();
    }
}

} // namespace

QString downloadFileName(const QString& fileName) {
    QString name = fileName;
    name.replace(u'/', u'_');
    name.replace(u'\\', u'_');
    return engine::safeFileName(name);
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
    // A file the learner asked for may be large: it waits on disk for the dialog, readable by the learner
    // alone, and goes once it is saved or given up.
    auto body = std::make_unique<QTemporaryFile>(
        QDir(QDir::tempPath()).filePath(QStringLiteral("lumora-download-XXXXXX")));
    if (!body->open()) {
        showFailure();
        co_return;
    }
    if (!co_await fetchInto(url, body.get(), -1, services) || !body->flush()) {
        showFailure();
        co_return;
    }
    QIODevice* source = body.get();
    co_await saveWith(
        downloadFileName(fileName),
        [source](QIODevice& target) {
            if (!source->seek(0)) {
                return false;
            }
            while (!source->atEnd()) {
                const QByteArray piece = source->read(1024 * 1024);
                if (piece.isEmpty() || target.write(piece) != piece.size()) {
                    return false;
                }
            }
            return true;
        },
        services);
}

QCoro::Task<bool> fetchToFile(QString address, QString path, app_services::AppServices& services) {
    const QUrl url(address);
    if (!engine::isWebAddress(url)) {
        co_return false;
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        co_return false;
    }
    const bool fetched = co_await fetchInto(url, file.get(), documentSizeLimit, services);
    const bool ok = fetched && file->flush();
    file->close();
    co_return ok;
}

QCoro::Task<> saveAs(QByteArray bytes, QString fileName, app_services::AppServices& services) {
    co_await saveWith(
        std::move(fileName), [&bytes](QIODevice& target) { return target.write(bytes) == bytes.size(); },
        services);
}

} // namespace orvanta::services::download
