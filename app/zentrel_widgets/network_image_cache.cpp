#include "zentrel_widgets/network_image_cache.h"

#include "engine/services/web_address.h"

#include "zentrel_widgets/no_cookie_jar.h"
#include "zentrel_widgets/reply_inactivity_guard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <utility>

namespace zentrel_widgets {

namespace {

constexpr qint64 diskCacheBytes = 200LL * 1024 * 1024;
constexpr int maxRedirects = 5;
// The largest picture fetched. A course banner or a teacher's photo is well under a megabyte; a picture
// past this is not one the application shows, and the answer is held whole before it is decoded.
constexpr qint64 pictureSizeLimit = 16LL * 1024 * 1024;

constexpr QFileDevice::Permissions privateFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Entries under a key made from a hash of their address, so no address (whose query may be a signed
// token) is written to disk, in folders and files that are the learner's alone. The cache writes each
// entry through a temporary file, which only its owner may read; its folders it makes as it opens and
// as it first stores, with the usual modes.
class PrivateDiskCache final : public QNetworkDiskCache {
public:
    using QNetworkDiskCache::QNetworkDiskCache;

    QNetworkCacheMetaData metaData(const QUrl& url) override {
        QNetworkCacheMetaData found = QNetworkDiskCache::metaData(key(url));
        if (found.isValid()) {
            found.setUrl(url);
        }
        return found;
    }
    void updateMetaData(const QNetworkCacheMetaData& metaData) override {
        QNetworkDiskCache::updateMetaData(keyed(metaData));
        restrict();
    }
    QIODevice* data(const QUrl& url) override { return QNetworkDiskCache::data(key(url)); }
    bool remove(const QUrl& url) override { return QNetworkDiskCache::remove(key(url)); }
    QIODevice* prepare(const QNetworkCacheMetaData& metaData) override {
        QIODevice* device = QNetworkDiskCache::prepare(keyed(metaData));
        restrict();
        return device;
    }
    void insert(QIODevice* device) override {
        QNetworkDiskCache::insert(device);
        restrict();
    }

    // The cache's folders, made the learner's alone.
    void restrict() {
        QFile::setPermissions(cacheDirectory(), privateFolder);
        QDirIterator folders(cacheDirectory(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
        while (folders.hasNext()) {
            QFile::setPermissions(folders.next(), privateFolder);
        }
    }

private:
    static QUrl key(const QUrl& url) {
        const QByteArray hash = QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex();
        return QUrl(QStringLiteral("lumora-image:") + QString::fromLatin1(hash));
    }
    static QNetworkCacheMetaData keyed(QNetworkCacheMetaData metaData) {
        metaData.setUrl(key(metaData.url()));
        return metaData;
    }
};

} // namespace

NetworkImageCache::NetworkImageCache(const QString& cacheDirectory, QObject* parent,
                                     zentrel_network::Clock& clock)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_cacheDirectory(cacheDirectory)
    , m_clock(clock) {
    m_network->setCookieJar(new NoCookieJar(m_network));
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!cacheDirectory.isEmpty()) {
        // The folder is private before anything goes into it. An earlier version kept its entries in the
        // clear straight in the folder: they go.
        QDir().mkpath(cacheDirectory);
        QFile::setPermissions(cacheDirectory, privateFolder);
        for (const char* earlier : {"data8", "prepared"}) {
            QDir(QDir(cacheDirectory).filePath(QLatin1String(earlier))).removeRecursively();
        }
        auto* disk = new PrivateDiskCache(m_network);
        disk->setCacheDirectory(QDir(cacheDirectory).filePath(QStringLiteral("keyed")));
        disk->setMaximumCacheSize(diskCacheBytes);
        disk->restrict();
        m_network->setCache(disk);
    }
}

NetworkImageCache::~NetworkImageCache() {
    // Nobody may wait forever on a fetch that will never run or never end: the engine frees a picture's
    // response only once it has reported.
    const std::deque<Job> queued = std::exchange(m_queue, {});
    for (const Job& job : queued) {
        finish(job, {}, QStringLiteral("image cache closed"));
    }
    // Aborting reports at once, through the same path as any other failed download.
    for (QNetworkReply* reply : m_network->findChildren<QNetworkReply*>()) {
        reply->abort();
    }
}

QString NetworkImageCache::boxName() {
    return QStringLiteral("lumora_image_cache");
}

void NetworkImageCache::setMaxConcurrentDownloads(int limit) {
    m_maxConcurrent = std::max(1, limit);
    pump();
}

void NetworkImageCache::fetch(const QUrl& url, ImageFetchRelay* relay,
                              std::shared_ptr<std::atomic_bool> cancelled) {
    Job job{url, relay, std::move(cancelled)};
    if (!engine::isWebAddress(url)) {
        finish(job, {}, QStringLiteral("only http and https images are fetched"));
        return;
    }
    m_queue.push_back(std::move(job));
    pump();
}

void NetworkImageCache::pump() {
    while (m_active < m_maxConcurrent && !m_queue.empty()) {
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        if (job.cancelled && *job.cancelled) {
            finish(job, {}, QStringLiteral("cancelled"));
            continue;
        }
        start(std::move(job));
    }
}

void NetworkImageCache::start(Job job) {
    QNetworkRequest request(job.url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setMaximumRedirectsAllowed(maxRedirects);
    QNetworkReply* reply = m_network->get(request);
    ++m_active;
    new ReplyInactivityGuard(reply, m_inactivityLimit, m_clock);
    const auto cancelled = job.cancelled;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, cancelled] {
        if (cancelled && *cancelled) {
            reply->abort();
        }
    });
    // The picture is taken as it arrives, the transport holding little of it at a time, and one past its
    // cap ends as soon as it says so or its bytes show it.
    reply->setReadBufferSize(256 * 1024);
    struct Received {
        QByteArray body;
        bool tooLarge = false;
    };
    const auto received = std::make_shared<Received>();
    const auto cutOff = [reply, received] {
        received->tooLarge = true;
        received->body = QByteArray();
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, received, cutOff] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!received->tooLarge && length.isValid() && length.toLongLong() > pictureSizeLimit) {
            cutOff();
        }
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, received, cutOff] {
        if (received->tooLarge) {
            return;
        }
        received->body += reply->readAll();
        if (received->body.size() > pictureSizeLimit) {
            cutOff();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, received, job = std::move(job)] {
        --m_active;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (received->tooLarge) {
            finish(job, {}, QStringLiteral("the picture is too large"));
        } else if (reply->error() != QNetworkReply::NoError) {
            finish(job, {}, reply->errorString());
        } else if (status < 200 || status > 299) {
            finish(job, {}, QStringLiteral("HTTP status %1").arg(status));
        } else {
            finish(job, received->body + reply->readAll(), {});
        }
        reply->deleteLater();
        pump();
    });
}

void NetworkImageCache::finish(const Job& job, const QByteArray& body, const QString& error) {
    if (!job.relay) {
        return;
    }
    emit job.relay->finished(body, error);
    job.relay->deleteLater();
}

} // namespace zentrel_widgets
