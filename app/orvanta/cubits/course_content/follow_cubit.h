#pragma once

#include "orvanta/cubits/course_content/course_content_cubit.h"

#include <QObject>
#include <QPointer>

namespace orvanta::cubits::course_content {

// Points a view's `current` holder at `next` and moves the view's state connection with it: `receiver`
// stops hearing the old holder and hears every new state of the new one through `onStateChanged`.
// Returns false, changing nothing, when `current` already is `next`.
template <class Receiver>
bool followCubit(QPointer<CourseContentCubit>& current, CourseContentCubit* next, Receiver* receiver,
                 void (Receiver::*onStateChanged)()) {
    if (current == next) {
        return false;
    }
    if (current) {
        QObject::disconnect(current, nullptr, receiver, nullptr);
    }
    current = next;
    if (next) {
        QObject::connect(next, &CourseContentCubit::stateChanged, receiver, onStateChanged);
    }
    return true;
}

} // namespace orvanta::cubits::course_content
