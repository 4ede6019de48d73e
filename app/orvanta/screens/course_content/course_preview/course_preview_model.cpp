/*
 * Builds the preview's header card and teacher list from the cubit's loaded course. setCubit
 * passes the cubit and refresh to followCubit, forwards the cubit to the online-class entries
 * model, and refreshes once itself.
 */
#include "orvanta/screens/course_content/course_preview/course_preview_model.h"

#include "orvanta/cubits/course_content/follow_cubit.h"
#include "orvanta/screens/course_content/course_preview/online_course_texts.h"

namespace orvanta::screens::course_content::course_preview {

using cubits::course_content::CourseContentCubit;

CoursePreviewModel::CoursePreviewModel(QObject* parent)
    : QObject(parent)
    , m_teachers(new TeacherListModel(this))
    , m_entries(new OnlineCourseEntriesModel(this)) {}

CoursePreviewModel::~CoursePreviewModel() = default;

void CoursePreviewModel::setCubit(CourseContentCubit* cubit) {
    // When followCubit returns false, nothing below runs: no signal, no refresh, and the entries
    // model keeps its old cubit.
    if (!cubits::course_content::followCubit(m_cubit, cubit, this, &CoursePreviewModel::refresh)) {
        return;
    }
    m_entries->setCubit(cubit);
    emit cubitChanged();
    refresh();
}

void CoursePreviewModel::refresh() {
    // With no cubit, no output or no course, the header stays default-constructed (empty texts,
    // false) and the teacher list is emptied.
    const auto* output = m_cubit ? m_cubit->state().output() : nullptr;
    const models::course_content_model::Course* course =
        output && output->course ? &*output->course : nullptr;
    CoursePreviewHeader header;
    if (course) {
        header.title = course->title.value_or(QString());
        header.packageTitle = course->packageTitle.value_or(QString());
        header.image = course->image.value_or(QString());
        header.onlineCourseListTitle = onlineCourseListTitle(course->title);
        header.hasOnlineCourses = !course->onlineCourses.empty();
    }
    m_teachers->update(course ? &course->teachers : nullptr);
    // The defaulted equality compares field by field, so a refresh that changes nothing emits no
    // headerChanged.
    if (header != m_header) {
        m_header = header;
        emit headerChanged();
    }
}

} // namespace orvanta::screens::course_content::course_preview
