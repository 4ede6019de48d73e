#pragma once

#include "zentrel_network/enum_text.h"
#include "zentrel_network/state_text.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

namespace orvanta::cubits::load_rule {

// The learner text of a failed load: the Persian message (or the server's) of a request error of the
// HttpExceptionAdvanced family; nothing for any other failure (an answer that cannot be read, a custom
// behaviour, a fault of the client's own set-up).
std::optional<QString> requestErrorMessage(const std::exception_ptr& error);

// The text form of a load state: "DashboardState(status: Status.loaded, failureMessage: null,
// dashboardModel: DashboardModel)", the answer shown by its type's name or as null.
template <class Status>
QString loadStateText(const char* stateName, Status status, const std::optional<QString>& failureMessage,
                      const char* answerField, const char* answerType, bool hasAnswer) {
    return QStringLiteral("%1(status: %2, failureMessage: %3, %4: %5)")
        .arg(QLatin1String(stateName), zentrel_network::enumText(status),
             zentrel_network::optionalText(failureMessage), QLatin1String(answerField),
             hasAnswer ? QString::fromLatin1(answerType) : zentrel_network::nullText());
}

// The holder a load writes to. `State` has `status` (an enumeration with loading, loaded and failure)
// and `failureMessage` (an optional text).
template <class State> struct LoadTarget {
    // Once it is gone, the load touches nothing of it again.
    QPointer<QObject> holder;
    std::function<State()> state;
    // Delivers a state; the holder drops one that equals its current state.
    std::function<void(const State&)> emitState;
};

// The one load of the learner pages' state holders:
// 1. the current state with `status` loading (the previous answer and message stay);
// 2. the request, started only now;
// 3. on success, `deliver` emits the answer and `status` loaded, in the holder's own steps;
// 4. on a failure, the state with `status` failure; then, for a request error, once more with its
//    `failureMessage`. Any other failure leaves the previous message in place.
template <class State, class Answer>
QCoro::Task<> runLoad(LoadTarget<State> target, std::function<QCoro::Task<Answer>()> request,
                      std::function<void(Answer)> deliver) {
    using Status = decltype(State::status);

    State loading = target.state();
    loading.status = Status::loading;
    target.emitState(loading);

    std::exception_ptr error;
    try {
        Answer answer = co_await request();
        if (target.holder) {
            deliver(std::move(answer));
        }
        co_return;
    } catch (...) {
        error = std::current_exception();
    }
    if (!target.holder) {
        co_return;
    }
    State failed = target.state();
    failed.status = Status::failure;
    target.emitState(failed);
    if (std::optional<QString> message = requestErrorMessage(error)) {
        State withMessage = target.state();
        withMessage.failureMessage = std::move(message);
        target.emitState(withMessage);
    }
}

} // namespace orvanta::cubits::load_rule
