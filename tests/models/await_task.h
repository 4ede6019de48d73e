#pragma once

// Runs a coroutine to its end in a nested event loop and gives its result, or throws what it threw.
// (QCoro's own waitFor never returns when the coroutine throws.)

#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace models_test {

namespace detail {

template <class T>
QCoro::Task<> drive(QCoro::Task<T> task,
                    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>>& result,
                    std::exception_ptr& failure, bool& done, QEventLoop& loop) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            result = true;
        } else {
            result.emplace(co_await std::move(task));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    done = true;
    loop.quit();
}

} // namespace detail

template <class T> T awaitTask(QCoro::Task<T> task, int timeoutMs = 60000) {
    QEventLoop loop;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
    std::exception_ptr failure;
    bool done = false;
    auto driver = detail::drive(std::move(task), result, failure, done, loop);
    if (!done) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!done) {
        throw std::runtime_error("the operation did not finish in time");
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    if constexpr (!std::is_void_v<T>) {
        return std::move(*result);
    }
}

} // namespace models_test
