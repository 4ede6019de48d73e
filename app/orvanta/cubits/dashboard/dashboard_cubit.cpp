/*
 * Runs the dashboard's load through the shared load rule and keeps the resulting state. It signals
 * only when a new state differs from the current one.
 */
#include "orvanta/cubits/dashboard/dashboard_cubit.h"

#include "orvanta/cubits/load_rule/load_rule.h"

namespace orvanta::cubits::dashboard {

DashboardState DashboardState::copyWith(const Change& change) const {
    // The copy starts from *this, so any field that is not replaced below keeps its value.
    DashboardState next = *this;
    next.status = change.status.value_or(status);
    // A change can set a new failure text but cannot clear one: an unnamed text keeps the old
    // value.
    next.failureMessage = change.failureMessage ? change.failureMessage : failureMessage;
    next.dashboardModel = change.dashboardModel.value_or(dashboardModel);
    return next;
}

QString DashboardState::toString() const {
    return load_rule::loadStateText("DashboardState", status, failureMessage, "dashboardModel",
                                    "DashboardModel", dashboardModel != nullptr);
}

DashboardCubit::DashboardCubit(orvanta::cubits::CubitServices services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services)) {}

void DashboardCubit::getData() {
    // The returned task is dropped, so the caller does not wait for the load.
    load();
}

QCoro::Task<> DashboardCubit::load() {
    using Model = DashboardState::Model;
    // The load rule gets a reader of the current state and a writer that passes through emitState.
    // The fetch lambda captures a copy of the repository.
    return load_rule::runLoad<DashboardState, Model>(
        {this, [this] { return m_state; },
         [this](const DashboardState& next) {
             emitState(next);
         }},
        [repository = m_services.repository()] { return repository.getDashboard(); },
        // The answer first, then the status: two states.
        [this](Model answer) {
            emitState(m_state.copyWith({.dashboardModel = std::move(answer)}));
            // This second copy reads m_state after the first emit, so it keeps the answer that was
            // just stored.
            emitState(m_state.copyWith({.status = Status::loaded}));
        });
}

void DashboardCubit::emitState(const DashboardState& next) {
    // The model compares by pointer, so a freshly fetched answer always counts as a change, even
    // when its content is identical.
    if (next == m_state) {
        return;
    }
    m_state = next;
    emit stateChanged();
}

} // namespace orvanta::cubits::dashboard
