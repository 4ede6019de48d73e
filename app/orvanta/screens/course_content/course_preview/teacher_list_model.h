#pragma once

#include "orvanta/models/course_content_model.h"

#include "zentrel_widgets/row_list_model.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace orvanta::screens::course_content::course_preview {

// The course's teachers, in the answer's order: each one's name and picture address (empty when absent).
class TeacherListModel : public zentrel_widgets::RowListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the teachers come with the course preview")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { FullNameRole = Qt::UserRole + 1, ImageRole };
    Q_ENUM(Role)

    using RowListModel::RowListModel;

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The teachers of a course; none for no course.
    void update(const std::vector<models::Teacher>* teachers);

signals:
    void countChanged();

private:
    struct Row {
        QString fullName;
        QString image;
        friend bool operator==(const Row&, const Row&) = default;
    };

    [[nodiscard]] int rowTotal() const override { return int(m_rows.size()); }
    [[nodiscard]] QVariant rowData(int row, int role) const override;

    std::vector<Row> m_rows;
};

} // namespace orvanta::screens::course_content::course_preview
