#include "zentrel_widgets/network_image_provider.h"

#include "zentrel_widgets/network_image_cache.h"

#include <QBuffer>
#include <QImageReader>
#include <QQuickTextureFactory>
#include <QThread>

namespace zentrel_widgets {

namespace {

constexpr auto idEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// One picture on its way: it lives on the thread that asked for it and decodes the bytes there.
class NetworkImageResponse : public QQuickImageResponse {
    Q_OBJECT
public:
    NetworkImageResponse(const QSize& requestedSize, std::shared_ptr<std::atomic_bool> cancelled)
        : m_requestedSize(requestedSize)
        , m_cancelled(std::move(cancelled)) {}

    QQuickTextureFactory* textureFactory() const override {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_error; }
    void cancel() override { *m_cancelled = true; }

    void onFetched(const QByteArray& body, const QString& error) {
        if (error.isEmpty()) {
            decode(body);
        } else {
            m_error = error;
        }
        emit finished();
    }

private:
    void decode(const QByteArray& body) {
        QBuffer buffer;
        buffer.setData(body);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        if (m_requestedSize.isValid() && reader.size().isValid()) {
            reader.setScaledSize(reader.size().scaled(m_requestedSize, Qt::KeepAspectRatioByExpanding));
        }
        m_image = reader.read();
        if (m_image.isNull()) {
            m_error = reader.errorString();
        }
    }

    QSize m_requestedSize;
    std::shared_ptr<std::atomic_bool> m_cancelled;
    QImage m_image;
    QString m_error;
};

} // namespace

NetworkImageProvider::NetworkImageProvider(NetworkImageCache* cache)
    : m_cache(cache) {}

QUrl NetworkImageProvider::sourceFor(const QUrl& url) {
    return QUrl(
        QStringLiteral("image://%1/%2")
            .arg(QLatin1String(providerId), QString::fromLatin1(url.toEncoded().toBase64(idEncoding))));
}

QUrl NetworkImageProvider::addressOf(const QString& id) {
    const auto decoded =
        QByteArray::fromBase64Encoding(id.toLatin1(), idEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return {};
    }
    return QUrl::fromEncoded(*decoded, QUrl::StrictMode);
}

QQuickImageResponse* NetworkImageProvider::requestImageResponse(const QString& id,
                                                                const QSize& requestedSize) {
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    auto* response = new NetworkImageResponse(requestedSize, cancelled);
    // The relay belongs to the cache's thread; its signal reaches the response on the response's thread.
    auto* relay = new ImageFetchRelay;
    QObject::connect(relay, &ImageFetchRelay::finished, response, &NetworkImageResponse::onFetched);
    relay->moveToThread(m_cache->thread());
    const QUrl url = addressOf(id);
    QMetaObject::invokeMethod(
        m_cache, [cache = m_cache, url, relay, cancelled] { cache->fetch(url, relay, cancelled); },
        Qt::QueuedConnection);
    return response;
}

} // namespace zentrel_widgets

#include "network_image_provider.moc"
