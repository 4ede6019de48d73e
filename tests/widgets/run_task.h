#pragma once

#include <QCoroTask>
#include <QTest>

// Runs the event loop until `task` has finished; false when it has not after `timeoutMs`.
inline bool runToEnd(QCoro::Task<> task, int timeoutMs = 10000) {
    auto done = std::make_shared<bool>(false);
    [](QCoro::Task<> task, std::shared_ptr<bool> done) -> QCoro::Task<> {
        co_await task;
        *done = true;
    }(std::move(task), done);
    return QTest::qWaitFor([done] { return *done; }, timeoutMs);
}
