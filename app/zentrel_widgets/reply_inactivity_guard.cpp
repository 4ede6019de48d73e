/*
 * Watches a reply for silence with at most one pending clock callback. Progress signals in either
 * direction only stamp the time. When the callback fires, check either re-arms for the rest of the
 * quiet allowance or aborts the reply. The reply's finished signal and the guard's destruction
 * both cancel the pending callback.
 */
#include "zentrel_widgets/reply_inactivity_guard.h"

#include <QNetworkReply>

namespace zentrel_widgets {

ReplyInactivityGuard::ReplyInactivityGuard(QNetworkReply* reply, std::chrono::milliseconds limit,
                                           zentrel_network::Clock& clock)
    : QObject(reply)
    , m_reply(reply)
    , m_clock(clock)
    , m_limit(limit)
    , m_lastActivity(m_clock.elapsed()) {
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
    m_lastActivity = m_clock.elapsed();
}

void ReplyInactivityGuard::check() {
    // The callback that is running now is spent, so its id is cleared. That way, stop will not try
    // to cancel it, and arm can store the next one.
    m_pending = 0;
    if (m_reply->isFinished()) {
        return;
    }
    // Suppose the limit is 30 s and the last byte came 20 s ago: the check re-arms for 10 s. If
    // nothing arrives in that time, the next check finds 30 s of quiet and aborts.
    const auto quiet = m_clock.elapsed() - m_lastActivity;
    if (quiet < m_limit) {
        arm(m_limit - quiet);
        return;
    }
    m_timedOut = true;
    m_reply->abort();
}

void ReplyInactivityGuard::arm(std::chrono::milliseconds delay) {
    m_pending = m_clock.schedule(delay, this, [this] { check(); });
}

void ReplyInactivityGuard::stop() {
    if (m_pending != 0) {
        m_clock.cancel(m_pending);
        m_pending = 0;
    }
}

} // namespace zentrel_widgets
