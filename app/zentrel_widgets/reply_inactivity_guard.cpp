#include "reply_inactivity_guard.h"

#include <QNetworkReply>

namespace zentrel {

ReplyInactivityGuard::ReplyInactivityGuard(QNetworkReply* reply, std::chrono::milliseconds limit)
    : QObject(reply)
    , m_reply(reply)
    , m_limit(limit) {
    connect(reply, &QNetworkReply::downloadProgress, this, &ReplyInactivityGuard::restart);
    connect(reply, &QNetworkReply::uploadProgress, this, &ReplyInactivityGuard::restart);
    connect(reply, &QNetworkReply::finished, this, &ReplyInactivityGuard::stop);
    restart();
}

ReplyInactivityGuard::~ReplyInactivityGuard() {
    stop();
}

ReplyInactivityGuard* ReplyInactivityGuard::of(const QNetworkReply* reply) {
    return reply ? reply->findChild<ReplyInactivityGuard*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ReplyInactivityGuard::restart() {
    stop();
    if (m_reply->isFinished()) {
        return;
    }
    m_pending = Clock::app().schedule(m_limit, this, [this] {
        m_pending = 0;
        m_timedOut = true;
        m_reply->abort();
    });
}

void ReplyInactivityGuard::stop() {
    if (m_pending != 0) {
        Clock::app().cancel(m_pending);
        m_pending = 0;
    }
}

} // namespace zentrel
