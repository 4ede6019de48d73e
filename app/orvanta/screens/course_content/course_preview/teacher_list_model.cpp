#include "orvanta/screens/course_content/course_preview/teacher_list_model.h"

namespace orvanta::screens::course_content::course_preview {

int TeacherListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TeacherListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = m_rows[std::size_t(index.row())];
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
    if (teachers) {
        for (const models::Teacher& teacher : *teachers) {
            rows.push_back({teacher.fullName.value_or(QString()), teacher.image.value_or(QString())});
        }
    }
    if (rows == m_rows) {
        return;
    }
    if (rows.size() == m_rows.size()) {
        m_rows = std::move(rows);
        emit dataChanged(index(0), index(rowCount() - 1));
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    emit countChanged();
}

} // namespace orvanta::screens::course_content::course_preview
