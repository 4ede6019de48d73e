#pragma once

#include "orvanta/cubits/completed_courses/completed_courses_state.h"
#include "orvanta/cubits/cubit_services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvanta::cubits::completed_courses {

// A long-lived state holder of the service locator, created in the loading state.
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

    // Starts the load. The request and its answer come with the screen that shows them; until then this
    // starts nothing and the state stays loading.
    Q_INVOKABLE void getData();

signals:
    void stateChanged();

private:
    orvanta::cubits::CubitServices m_services;
    CompletedCoursesState m_state;
};

} // namespace orvanta::cubits::completed_courses
