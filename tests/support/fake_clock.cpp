/*
 * Implements a clock that moves only when advance is called. schedule keys each action by a rising
 * id and stores its due time on the steady clock. advance runs due actions one at a time, earliest
 * first, moving both clocks to each due time before running it. An action that has a context runs
 * only while that context lives, and nextDue skips such dead ones.
 */
#include "fake_clock.h"

#include <QCoreApplication>

namespace testing_support {

FakeClock::FakeClock(QDateTime start)
    : m_now(std::move(start)) {}

zentrel_network::Clock::Id FakeClock::schedule(std::chrono::milliseconds delay, QObject* context,
                                               std::function<void()> action) {
    const Id id = m_next++;
    m_actions.emplace(id, Action{m_elapsed + delay, id, context, context != nullptr, std::move(action)});
    return id;
}

void FakeClock::cancel(Id id) {
    m_actions.erase(id);
}

std::optional<std::chrono::milliseconds> FakeClock::nextDue() const {
    std::optional<std::chrono::milliseconds> next;
    for (const auto& [id, action] : m_actions) {
        if ((!action.guarded || action.context) && (!next || action.due - m_elapsed < *next)) {
            next = action.due - m_elapsed;
        }
    }
    return next;
}

void FakeClock::advance(std::chrono::milliseconds step) {
    const auto target = m_elapsed + step;
    QCoreApplication::processEvents();
    for (;;) {
        auto next = m_actions.end();
        for (auto it = m_actions.begin(); it != m_actions.end(); ++it) {
            // Strict less-than keeps the first match in id order, so actions due at the same
            // moment run in the order they were scheduled.
            if (it->second.due <= target && (next == m_actions.end() || it->second.due < next->second.due)) {
                next = it;
            }
        }
        if (next == m_actions.end()) {
            break;
        }
        // The action leaves the map before it runs, so an action that schedules or cancels others
        // leaves the map consistent. Anything it schedules that is due by the target also runs
        // within this same advance.
        Action action = std::move(next->second);
        m_actions.erase(next);
        m_now = m_now.addMSecs((action.due - m_elapsed).count());
        m_elapsed = action.due;
        if (!action.guarded || action.context) {
            action.run();
        }
        QCoreApplication::processEvents();
    }
    m_now = m_now.addMSecs((target - m_elapsed).count());
    m_elapsed = target;
    QCoreApplication::processEvents();
}

} // namespace testing_support
