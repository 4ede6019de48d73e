#pragma once

#include <QNetworkCookie>
#include <QNetworkCookieJar>

namespace zentrel_widgets {

// A cookie jar that keeps nothing: images and downloads are fetched without any state between requests.
class NoCookieJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;

    [[nodiscard]] QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

} // namespace zentrel_widgets
