#pragma once

#include "zentrel_network/http_exception_advanced.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace zentrel_authentication_fast_responsive {

// What a request came to: its value, or a failure with the learner's text when the failure was a
// request error (any other failure has none, and nothing is shown for it).
template <class T> struct RequestOutcome {
    std::optional<T> value;
    bool failed = false;
    std::optional<QString> requestErrorText;
};

// Awaits `request` and turns whatever it throws into an outcome, so the caller can leave its loading
// state before it decides about a toast.
template <class T> QCoro::Task<RequestOutcome<T>> awaitOutcome(QCoro::Task<T> request) {
    RequestOutcome<T> outcome;
    try {
        outcome.value = co_await std::move(request);
    } catch (const zentrel_network::HttpExceptionAdvanced& error) {
        outcome.failed = true;
        outcome.requestErrorText = error.toPersianMessageOrServerMessage();
    } catch (...) {
        outcome.failed = true;
    }
    co_return outcome;
}

} // namespace zentrel_authentication_fast_responsive
