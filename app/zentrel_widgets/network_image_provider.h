#pragma once

#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QUrl>

namespace zentrel_widgets {

class NetworkImageCache;

// Hands the QML image elements' network pictures to the NetworkImageCache, so every network image of the
// application goes through one client with its limit and its disk cache.
class NetworkImageProvider : public QQuickAsyncImageProvider {
public:
    explicit NetworkImageProvider(NetworkImageCache* cache);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    // The image element's source for the network address `url`.
    static QUrl sourceFor(const QUrl& url);
    // The network address carried by an image id of this provider (invalid when it carries none).
    static QUrl addressOf(const QString& id);

    static constexpr const char* providerId = "zentrelnet";

private:
    NetworkImageCache* m_cache;
};

} // namespace zentrel_widgets
