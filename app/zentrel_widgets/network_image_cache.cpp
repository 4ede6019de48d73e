#include "zentrel_widgets/network_image_cache.h"

#include "engine/services/web_address.h"

#include "zentrel_widgets/no_cookie_jar.h"
#include "zentrel_widgets/reply_inactivity_guard.h"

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
        auto* disk = new QNetworkDiskCache(m_network);
        disk->setCacheDirectory(cacheDirectory);
        disk->setMaximumCacheSize(diskCacheBytes);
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
    connect(reply, &QNetworkReply::finished, this, [this, reply, job = std::move(job)] {
        --m_active;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError) {
            finish(job, {}, reply->errorString());
        } else if (status < 200 || status > 299) {
            finish(job, {}, QStringLiteral("HTTP status %1").arg(status));
        } else {
            finish(job, reply->readAll(), {});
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
