#pragma once

// A gateway answer the test gives by hand: a request returns manualReply->wait(), and the test later
// calls complete() or fail(), which resumes the waiting coroutine at once, before it returns.

#include <QCoroTask>

#include <coroutine>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace wallet_test {

template <class T> class ManualReply {
public:
    QCoro::Task<T> wait() {
        // Named first: g++ 12 destroys a temporary awaiter of a co_await twice.
        Awaiter awaiter{this};
        co_await awaiter;
        if (m_error) {
            std::rethrow_exception(m_error);
        }
        co_return *m_value;
    }
    void complete(T value) {
        m_value = std::move(value);
        settle();
    }
    template <class E> void fail(E error) {
        m_error = std::make_exception_ptr(std::move(error));
        settle();
    }
    [[nodiscard]] bool isWaiting() const { return bool(m_waiter); }

private:
    struct Awaiter {
        ManualReply* reply;
        [[nodiscard]] bool await_ready() const noexcept { return reply->m_settled; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { reply->m_waiter = waiter; }
        void await_resume() const noexcept {}
    };

    void settle() {
        m_settled = true;
        if (std::coroutine_handle<> waiter = std::exchange(m_waiter, {})) {
            waiter.resume();
        }
    }

    std::optional<T> m_value;
    std::exception_ptr m_error;
    bool m_settled = false;
    std::coroutine_handle<> m_waiter;
};

// The replies of one kind of request, in the order the requests were made.
template <class T> class ManualReplies {
public:
    QCoro::Task<T> next() {
        m_replies.push_back(std::make_shared<ManualReply<T>>());
        return m_replies.back()->wait();
    }
    [[nodiscard]] int count() const { return int(m_replies.size()); }
    ManualReply<T>& at(int index) { return *m_replies.at(std::size_t(index)); }
    ManualReply<T>& last() { return *m_replies.back(); }

private:
    std::deque<std::shared_ptr<ManualReply<T>>> m_replies;
};

} // namespace wallet_test
