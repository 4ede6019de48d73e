#pragma once

#include "orvanta/cubits/completed_courses/completed_courses_state.h"
#include "orvanta/cubits/cubit_services.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvanta::cubits::completed_courses {

// The completed-courses page's state holder. It belongs to the service locator from its first use until
// sign-out and is loaded only by its page's retry; the page borrows it.
class CompletedCoursesCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CompletedCoursesCubit belongs to the service locator")
    Q_PROPERTY(orvanta::cubits::completed_courses::CompletedCoursesState state READ state NOTIFY stateChanged)

public:
    // Its clock, repository and router come from the composition root unless given.
    explicit CompletedCoursesCubit(orvanta::cubits::CubitServices services = orvanta::cubits::CubitServices(),
                                   QObject* parent = nullptr);

    [[nodiscard]] const CompletedCoursesState& state() const { return m_state; }

    // Starts one load and returns at once (the failure view's retry).
    Q_INVOKABLE void getData();
    // The same load, for a caller that waits for it.
    QCoro::Task<> load();

signals:
    void stateChanged();

private:
    void emitState(const CompletedCoursesState& next);

    orvanta::cubits::CubitServices m_services;
    CompletedCoursesState m_state;
};

} // namespace orvanta::cubits::completed_courses
