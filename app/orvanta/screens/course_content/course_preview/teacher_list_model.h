#pragma once

#include "orvanta/models/course_content_model.h"

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace orvanta::screens::course_content::course_preview {

// The course's teachers, in the answer's order: each one's name and picture address (empty when absent).
class TeacherListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the teachers come with the course preview")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { FullNameRole = Qt::UserRole + 1, ImageRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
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
    std::vector<Row> m_rows;
};

} // namespace orvanta::screens::course_content::course_preview
