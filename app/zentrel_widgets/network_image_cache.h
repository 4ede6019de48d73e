#pragma once

#include "app_services/app_services.h"
#include "zentrel_network/clock.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace zentrel_widgets {

// Carries one fetch's outcome back to whoever asked, on whatever thread it lives.
class ImageFetchRelay : public QObject {
    Q_OBJECT
signals:
    // `error` is empty on success.
    void finished(QByteArray body, QString error);
};

// The application's network image cache: plain GET requests of their own client (none of the gateway's
// headers, no token, no cookies), answers kept in a disk cache, and a limit of downloads in flight;
// further requests wait in line. A picture larger than 16 MB is refused. The disk cache is the learner's
// alone (folders 0700, files 0600) and keys its entries by a hash of their address, which is not stored.
// Lives on the user-interface thread.
class NetworkImageCache : public QObject {
    Q_OBJECT
public:
    // `cacheDirectory` holds the disk cache; empty keeps answers in memory only.
    explicit NetworkImageCache(const QString& cacheDirectory, QObject* parent = nullptr,
                               zentrel_network::Clock& clock = app_services::AppServices::instance().clock());
    ~NetworkImageCache() override;

    void setMaxConcurrentDownloads(int limit);
    [[nodiscard]] int maxConcurrentDownloads() const { return m_maxConcurrent; }
    [[nodiscard]] int activeDownloads() const { return m_active; }
    [[nodiscard]] int waitingDownloads() const { return int(m_queue.size()); }
    // A download that goes this long without a byte is abandoned (30 s).
    void setInactivityLimit(std::chrono::milliseconds limit) { m_inactivityLimit = limit; }
    [[nodiscard]] QString cacheDirectory() const { return m_cacheDirectory; }

    // Fetches `url` (http or https only) and reports through `relay`, which it deletes afterwards. Setting
    // `cancelled` abandons the fetch; the flag may be set from any thread.
    void fetch(const QUrl& url, ImageFetchRelay* relay, std::shared_ptr<std::atomic_bool> cancelled);

    // The disk cache's name inside the documents folder.
    static QString boxName();

private:
    struct Job {
        QUrl url;
        QPointer<ImageFetchRelay> relay;
        std::shared_ptr<std::atomic_bool> cancelled;
    };

    void pump();
    void start(Job job);
    static void finish(const Job& job, const QByteArray& body, const QString& error);

    QNetworkAccessManager* m_network;
    QString m_cacheDirectory;
    int m_maxConcurrent = 100;
    int m_active = 0;
    std::chrono::milliseconds m_inactivityLimit{30000};
    zentrel_network::Clock& m_clock;
    std::deque<Job> m_queue;
};

} // namespace zentrel_widgets
