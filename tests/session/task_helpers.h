#pragma once

#include <QCoreApplication>
#include <QCoroTask>
#include <QtTest>

#include <exception>
#include <optional>
#include <stdexcept>

namespace testing_support {

namespace detail {

template <class T>
QCoro::Task<> capture(QCoro::Task<T>& task, std::optional<T>& value, std::exception_ptr& error) {
    try {
        value = co_await task;
    } catch (...) {
        error = std::current_exception();
    }
}

inline QCoro::Task<> capture(QCoro::Task<>& task, std::exception_ptr& error) {
    try {
        co_await task;
    } catch (...) {
        error = std::current_exception();
    }
}

[[noreturn]] inline void unfinished() {
    QTest::qFail("the task has not finished", __FILE__, __LINE__);
    throw std::runtime_error("unfinished task");
}

} // namespace detail

// The result of a task that must have finished by now (after the pending events have run): its value, or
// its exception thrown again. The test fails when it has not finished. Never waits on a clock.
template <class T> T finish(QCoro::Task<T>& task) {
    QCoreApplication::processEvents();
    if (!task.isReady()) {
        detail::unfinished();
    }
    std::optional<T> value;
    std::exception_ptr error;
    detail::capture(task, value, error);
    if (error) {
        std::rethrow_exception(error);
    }
    return std::move(*value);
}

inline void finish(QCoro::Task<>& task) {
    QCoreApplication::processEvents();
    if (!task.isReady()) {
        detail::unfinished();
    }
    std::exception_ptr error;
    detail::capture(task, error);
    if (error) {
        std::rethrow_exception(error);
    }
}

} // namespace testing_support
