/*
 * Keeps one row of name and image per teacher and serves the rows to QML by role.
 */
#include "orvanta/screens/course_content/course_preview/teacher_list_model.h"

namespace orvanta::screens::course_content::course_preview {

QVariant TeacherListModel::rowData(int at, int role) const {
    const Row& row = m_rows[std::size_t(at)];
    switch (role) {
    case FullNameRole:
        return row.fullName;
    case ImageRole:
        return row.image;
    default:
        return {};
    }
}

QHash<int, QByteArray> TeacherListModel::roleNames() const {
    return {{FullNameRole, "fullName"}, {ImageRole, "image"}};
}

void TeacherListModel::update(const std::vector<models::Teacher>* teachers) {
    std::vector<Row> rows;
    // A null pointer, as the preview passes when there is no course, leaves the rows empty so the
    // list clears.
    if (teachers) {
        for (const models::Teacher& teacher : *teachers) {
            // An absent name or image becomes an empty string.
            rows.push_back({teacher.fullName.value_or(QString()), teacher.image.value_or(QString())});
        }
    }
    // countChanged is emitted only when replaceRows reports a change, so an identical teacher list
    // emits nothing.
    if (replaceRows(m_rows, std::move(rows))) {
        emit countChanged();
    }
}

} // namespace orvanta::screens::course_content::course_preview
