/*
 * Implements the completed-courses state holder: getData and load both hand load_rule::runLoad a
 * way to read the current state, a way to emit a state, the completed-courses request and what to
 * do with its answer. A successful answer is stored with the loaded status through copyWith.
 * emitState is the one place the state changes, and it drops a state equal to the current one, so
 * stateChanged fires only on a real change.
 */
#include "orvanta/cubits/completed_courses/completed_courses_cubit.h"

#include "orvanta/cubits/load_rule/load_rule.h"

namespace orvanta::cubits::completed_courses {

CompletedCoursesState CompletedCoursesState::copyWith(const Change& change) const {
    CompletedCoursesState next = *this;
    next.status = change.status.value_or(status);
    // A Change can replace the failure text, but it can never clear it back to none; a Change
    // without one keeps the old text.
    next.failureMessage = change.failureMessage ? change.failureMessage : failureMessage;
    // An engaged Change holding a null pointer still replaces the model, so the stored answer can
    // be reset to null.
    next.completedCoursesModel = change.completedCoursesModel.value_or(completedCoursesModel);
    return next;
}

QString CompletedCoursesState::toString() const {
    return load_rule::loadStateText("CompletedCoursesState", status, failureMessage, "completedCoursesModel",
                                    "CompletedCoursesModel", completedCoursesModel != nullptr);
}

CompletedCoursesCubit::CompletedCoursesCubit(orvanta::cubits::CubitServices services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services)) {}

void CompletedCoursesCubit::getData() {
    // The task is dropped here: the load goes on by itself, and the caller is not told when it
    // ends.
    load();
}

QCoro::Task<> CompletedCoursesCubit::load() {
    using Model = CompletedCoursesState::Model;
    return load_rule::runLoad<CompletedCoursesState, Model>(
        {this, [this] { return m_state; },
         [this](const CompletedCoursesState& next) {
             emitState(next);
         }},
        [repository = m_services.repository()] { return repository.getCompletedCourses(); },
        [this](Model answer) {
            emitState(
                m_state.copyWith({.status = Status::loaded, .completedCoursesModel = std::move(answer)}));
        });
}

void CompletedCoursesCubit::emitState(const CompletedCoursesState& next) {
    // The defaulted comparison checks the model by pointer, so a new answer with the same content
    // still counts as a change.
    if (next == m_state) {
        return;
    }
    m_state = next;
    emit stateChanged();
}

} // namespace orvanta::cubits::completed_courses
