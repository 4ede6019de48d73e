/*
 * Ties a file view to the course content cubit. setCubit records the file selected at that moment
 * and follows stateChanged, refreshing the texts and calling newState on each new state. Setting
 * null releases the cubit for good. Subclasses decide read marks from the shown file, and
 * markReadOnce sends each id at most once per view.
 */
#include "orvanta/screens/course_content/file_views/selected_file_model.h"

#include "orvanta/screens/course_content/file_views/logging.h"

namespace orvanta::screens::course_content::file_views {

using cubits::course_content::CourseContentCubit;
using cubits::course_content::SessionFilePtr;

SelectedFileModel::SelectedFileModel(QObject* parent)
    : QObject(parent) {}

SelectedFileModel::~SelectedFileModel() = default;

void SelectedFileModel::setCubit(CourseContentCubit* cubit) {
    if (m_cubit == cubit) {
        return;
    }
    // Null means release. Because m_released stays set afterwards, any later non-null cubit is
    // refused.
    if (!cubit) {
        release();
        return;
    }
    if (m_cubit || m_released) {
        qCWarning(lcFileViews, "a file view keeps the state holder it was made with");
        return;
    }
    m_cubit = cubit;
    // The selection at this moment becomes the shown file for the model's whole life.
    m_shownFile = cubit->state().selectedSessionFile;
    connect(cubit, &CourseContentCubit::stateChanged, this, &SelectedFileModel::follow);
    m_texts = textsOf(m_shownFile.get());
    emit cubitChanged();
    emit fileChanged();
    started();
}

SessionFilePtr SelectedFileModel::selected() const {
    return m_cubit ? m_cubit->state().selectedSessionFile : SessionFilePtr();
}

void SelectedFileModel::release() {
    if (!m_cubit) {
        return;
    }
    disconnect(m_cubit, nullptr, this, nullptr);
    m_cubit = nullptr;
    m_released = true;
    emit cubitChanged();
    released();
}

bool SelectedFileModel::isShownFile(const SessionFilePtr& file) const {
    if (!file || !m_shownFile) {
        return false;
    }
    // Two records match when they are the same object or carry the same id; a record without an id
    // matches only itself.
    return file == m_shownFile || (file->id && file->id == m_shownFile->id);
}

SessionFilePtr SelectedFileModel::currentShownFile() const {
    SessionFilePtr now = selected();
    return isShownFile(now) ? now : m_shownFile;
}

bool SelectedFileModel::shownIsDone() const {
    const SessionFilePtr file = currentShownFile();
    return file && file->doneStatus == models::session_file_codes::done;
}

void SelectedFileModel::markReadOnce(std::optional<qint64> id) {
    // A missing id sends nothing. Sent ids are kept for the model's life, so a second call with
    // the same id is dropped.
    if (!m_cubit || !id || m_marked.contains(*id)) {
        return;
    }
    m_marked << *id;
    m_cubit->wasRead(id);
}

SelectedFileTexts SelectedFileModel::textsOf(const models::SessionFile* file) {
    if (!file) {
        return {};
    }
    return {file->title.value_or(QString()), file->description.value_or(QString()),
            file->note.value_or(QString()), file->linkDescription.value_or(QString())};
}

void SelectedFileModel::follow() {
    const SelectedFileTexts texts = textsOf(selected().get());
    // fileChanged is emitted only when some text differs, but newState runs on every state.
    if (texts != m_texts) {
        m_texts = texts;
        emit fileChanged();
    }
    newState();
}

} // namespace orvanta::screens::course_content::file_views
