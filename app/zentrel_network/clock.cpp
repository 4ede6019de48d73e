#include "zentrel_network/clock.h"

#include "app_services/app_services.h"

#include <QCoroSignal>
#include <QTimer>

namespace zentrel_network {

namespace {

// Emits once when its scheduled time comes; the sleeping coroutine awaits the signal.
class Wakeup : public QObject {
    Q_OBJECT
signals:
    void fired();
};

} // namespace

QCoro::Task<> Clock::sleep(std::chrono::milliseconds delay) {
    auto* wakeup = new Wakeup;
    schedule(delay, wakeup, [wakeup] {
        emit wakeup->fired();
        wakeup->deleteLater();
    });
    co_await qCoro(wakeup, &Wakeup::fired);
}

SystemClock::SystemClock() {
    m_steady.start();
}

SystemClock::~SystemClock() {
    for (const auto& [id, timer] : m_timers) {
        delete timer.data();
    }
}

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

std::chrono::milliseconds SystemClock::elapsed() const {
    // A monotonic clock where the platform has one, which every supported platform does.
    return std::chrono::milliseconds(m_steady.elapsed());
}

Clock::Id SystemClock::schedule(std::chrono::milliseconds delay, QObject* context,
                                std::function<void()> action) {
    const Id id = m_next++;
    // The timer belongs to its context: when the context goes, so do the timer and what its action holds
    // (a request's time-out holds the whole exchange), instead of waiting for the time to pass.
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    QObject::connect(timer, &QTimer::timeout, timer,
                     [this, id, timer, guard, guarded, action = std::move(action)] {
                         m_timers.erase(id);
                         // The action may delete the context; the timer running it must outlive that.
                         timer->setParent(nullptr);
                         timer->deleteLater();
                         if (!guarded || guard) {
                             action();
                         }
                     });
    m_timers.emplace(id, timer);
    timer->start(delay);
    return id;
}

void SystemClock::cancel(Id id) {
    auto found = m_timers.find(id);
    if (found == m_timers.end()) {
        return;
    }
    if (found->second) {
        found->second->deleteLater();
        qobject_cast<QTimer*>(found->second.data())->stop();
    }
    m_timers.erase(found);
}

} // namespace zentrel_network

zentrel_network::Clock& app_services::AppServices::clock() {
    if (m_clockInUse) {
        return *m_clockInUse;
    }
    if (!m_systemClock) {
        m_systemClock = std::make_shared<zentrel_network::SystemClock>();
    }
    return *m_systemClock;
}

#include "clock.moc"
