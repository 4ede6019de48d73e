/*
 * Builds the homework view's look from two sources: the file selected in the course content
 * holder, and a form holder made for that file. The look is rebuilt whenever either holder's state
 * changes, and lookChanged is emitted only when the result differs.
 */
#include "orvanta/screens/course_content/practice/practice_view_model.h"

#include "orvanta/services/download/file_download.h"

namespace orvanta::screens::course_content::practice {

using cubits::course_content::CourseContentCubit;
using cubits::send_practice::SendPracticeCubit;

PracticeViewModel::PracticeViewModel(QObject* parent)
    : QObject(parent) {}

PracticeViewModel::~PracticeViewModel() {
    if (m_practice) {
        m_practice->close();
    }
}

void PracticeViewModel::setCubit(CourseContentCubit* cubit) {
    // Only the first non-null holder is taken. Later calls and null change nothing, so the form
    // stays tied to the item selected at that moment.
    if (m_cubit || !cubit) {
        return;
    }
    m_cubit = cubit;
    const auto& file = cubit->state().selectedSessionFile;
    // With no selection, or a selected item without an id, the form is made for id 0.
    m_practice = new SendPracticeCubit(cubit, file && file->id ? *file->id : 0,
                                       cubits::send_practice::appSendPracticeCollaborators(), this);
    connect(cubit, &CourseContentCubit::stateChanged, this, &PracticeViewModel::refresh);
    connect(m_practice, &SendPracticeCubit::stateChanged, this, &PracticeViewModel::refresh);
    emit cubitChanged();
    refresh();
}

void PracticeViewModel::refresh() {
    if (!m_cubit || !m_practice) {
        return;
    }
    const PracticeLook look = practiceLook(m_cubit->state().selectedSessionFile.get(), m_practice->state());
    // The look is compared field by field, so a state change that leaves the view alone emits
    // nothing.
    if (look != m_look) {
        m_look = look;
        emit lookChanged();
    }
}

void PracticeViewModel::downloadAttachment() {
    const auto file = m_cubit ? m_cubit->state().selectedSessionFile : nullptr;
    // Every link of the chain is optional; a missing or empty url means no download at all.
    if (!file || !file->file || !file->file->url || file->file->url->isEmpty()) {
        return;
    }
    services::download::download(*file->file->url, file->file->name.value_or(QString()));
}

} // namespace orvanta::screens::course_content::practice
