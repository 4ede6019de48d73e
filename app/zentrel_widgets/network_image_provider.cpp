#include "zentrel_widgets/network_image_provider.h"

#include "zentrel_widgets/network_image_cache.h"

#include <QBuffer>
#include <QImageReader>
#include <QQuickTextureFactory>
#include <QThread>

#include <memory>
#include <utility>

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
    // The engine frees a response only once it has finished, even a cancelled one, and the engine's
    // reader cancels what is still open when it closes: so a cancelled response finishes at once. Its
    // fetch still ends on its own and is then ignored.
    void cancel() override {
        *m_cancelled = true;
        if (!m_finished) {
            m_finished = true;
            m_error = QStringLiteral("cancelled");
            emit finished();
        }
    }

    void onFetched(const QByteArray& body, const QString& error) {
        if (m_finished) {
            return;
        }
        m_finished = true;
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
    bool m_finished = false;
};

// Holds a relay on its way to the cache's thread until the cache takes it.
class RelayHandoff {
public:
    explicit RelayHandoff(ImageFetchRelay* relay)
        : m_relay(relay) {}
    ~RelayHandoff() { delete m_relay; }
    RelayHandoff(const RelayHandoff&) = delete;
    RelayHandoff& operator=(const RelayHandoff&) = delete;

    ImageFetchRelay* take() { return std::exchange(m_relay, nullptr); }

private:
    ImageFetchRelay* m_relay;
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
    // The call is dropped when the cache goes before it runs; the relay then goes with it.
    auto handoff = std::make_shared<RelayHandoff>(relay);
    QMetaObject::invokeMethod(
        m_cache,
        [cache = m_cache, url, handoff, cancelled] { cache->fetch(url, handoff->take(), cancelled); },
        Qt::QueuedConnection);
    return response;
}

} // namespace zentrel_widgets

#include "network_image_provider.moc"
