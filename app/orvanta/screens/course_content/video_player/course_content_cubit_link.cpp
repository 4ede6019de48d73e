/*
 * Adapts the borrowed course content holder to the video view's link interface. It reads the
 * holder's selected file, forwards read marks to it, and emits selectionChanged only when the
 * selected file differs from the one last reported.
 */
#include "orvanta/screens/course_content/video_player/course_content_cubit_link.h"

#include "orvanta/cubits/course_content/follow_cubit.h"

namespace orvanta::screens::course_content::video_player {

using cubits::course_content::CourseContentCubit;

CourseContentCubitLink::CourseContentCubitLink(QObject* parent)
    : CourseContentLink(parent) {}

void CourseContentCubitLink::setCubit(CourseContentCubit* cubit) {
    if (!cubits::course_content::followCubit(m_cubit, cubit, this, &CourseContentCubitLink::follow)) {
        return;
    }
    if (m_cubit) {
        // A holder that goes takes its selection with it.
        connect(m_cubit, &QObject::destroyed, this, &CourseContentCubitLink::follow, Qt::QueuedConnection);
    }
    follow();
}

const models::SessionFile* CourseContentCubitLink::selectedSessionFile() const {
    return m_cubit ? m_cubit->state().selectedSessionFile.get() : nullptr;
}

QCoro::Task<> CourseContentCubitLink::wasRead(std::optional<qint64> id) {
    // With no holder the task completes at once and sends nothing.
    if (m_cubit) {
        co_await m_cubit->wasRead(id);
    }
}

void CourseContentCubitLink::follow() {
    const cubits::course_content::SessionFilePtr selected =
        m_cubit ? m_cubit->state().selectedSessionFile : nullptr;
    // The two pointers are compared, so a state that keeps the same file object reports nothing; a
    // state holding another object does report.
    if (selected == m_reported) {
        return;
    }
    m_reported = selected;
    emit selectionChanged();
}

} // namespace orvanta::screens::course_content::video_player
