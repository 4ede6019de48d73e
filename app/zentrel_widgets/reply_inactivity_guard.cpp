#include "reply_inactivity_guard.h"

#include <QNetworkReply>

namespace zentrel {

ReplyInactivityGuard::ReplyInactivityGuard(QNetworkReply* reply, std::chrono::milliseconds limit)
    : QObject(reply)
    , m_reply(reply)
    , m_limit(limit)
    , m_lastActivity(Clock::app().elapsed()) {
    connect(reply, &QNetworkReply::downloadProgress, this, &ReplyInactivityGuard::noteActivity);
    connect(reply, &QNetworkReply::uploadProgress, this, &ReplyInactivityGuard::noteActivity);
    connect(reply, &QNetworkReply::finished, this, &ReplyInactivityGuard::stop);
    arm(m_limit);
}

ReplyInactivityGuard::~ReplyInactivityGuard() {
    stop();
}

ReplyInactivityGuard* ReplyInactivityGuard::of(const QNetworkReply* reply) {
    return reply ? reply->findChild<ReplyInactivityGuard*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ReplyInactivityGuard::noteActivity() {
    // Only the time is noted; the one pending check looks at it, so a busy reply costs no timers.
    m_lastActivity = Clock::app().elapsed();
}

void ReplyInactivityGuard::check() {
    m_pending = 0;
    if (m_reply->isFinished()) {
        return;
    }
    const auto quiet = Clock::app().elapsed() - m_lastActivity;
    if (quiet < m_limit) {
        arm(m_limit - quiet);
        return;
    }
    m_timedOut = true;
    m_reply->abort();
}

void ReplyInactivityGuard::arm(std::chrono::milliseconds delay) {
    m_pending = Clock::app().schedule(delay, this, [this] { check(); });
}

void ReplyInactivityGuard::stop() {
    if (m_pending != 0) {
        Clock::app().cancel(m_pending);
        m_pending = 0;
    }
}

} // namespace zentrel
