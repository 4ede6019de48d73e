#pragma once

#include "app_services/app_services.h"
#include "zentrel_network/clock.h"

#include <QObject>

#include <chrono>

class QNetworkReply;

namespace zentrel_widgets {

// Aborts a reply that goes `limit` without a byte moving either way. Lives as a child of the reply and
// waits on the clock it is given (the application's unless told), so tests move time instead of waiting.
class ReplyInactivityGuard : public QObject {
    Q_OBJECT
public:
    ReplyInactivityGuard(QNetworkReply* reply, std::chrono::milliseconds limit,
                         zentrel_network::Clock& clock = app_services::AppServices::instance().clock());
    ~ReplyInactivityGuard() override;

    // Whether the guard aborted the reply.
    [[nodiscard]] bool timedOut() const { return m_timedOut; }

    // The guard of `reply`, if it has one.
    static ReplyInactivityGuard* of(const QNetworkReply* reply);

private:
    void noteActivity();
    void check();
    void arm(std::chrono::milliseconds delay);
    void stop();

    QNetworkReply* m_reply;
    zentrel_network::Clock& m_clock;
    std::chrono::milliseconds m_limit;
    std::chrono::milliseconds m_lastActivity; // on the clock's steady time
    zentrel_network::Clock::Id m_pending = 0;
    bool m_timedOut = false;
};

} // namespace zentrel_widgets
