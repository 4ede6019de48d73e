#pragma once

#include "orvanta/cubits/course_content/course_content_cubit.h"

#include "zentrel_widgets/row_list_model.h"

#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace orvanta::screens::course_content {

// The file rows of one session tile: each file's picture, title and whether it is the selected one. A
// refetch that brings the same files changes the rows in place, so they keep their hover and animate.
class SessionFilesModel : public zentrel_widgets::RowListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a session's files come with the session list")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { TitleRole = Qt::UserRole + 1, IconRole, SelectedRole };
    Q_ENUM(Role)

    explicit SessionFilesModel(cubits::course_content::CourseContentCubit* cubit, QObject* parent = nullptr);

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // A tap on the row: selects its file.
    Q_INVOKABLE void select(int row);

    // The files of the session at `position` of the state's answer.
    void update(const cubits::course_content::CourseContentState& state, int position);

signals:
    void countChanged();

private:
    struct Row {
        cubits::course_content::SessionFilePtr file;
        QString title;
        QUrl icon;
        bool selected = false;
        friend bool operator==(const Row& a, const Row& b) {
            return a.title == b.title && a.icon == b.icon && a.selected == b.selected;
        }
    };

    [[nodiscard]] int rowTotal() const override { return int(m_rows.size()); }
    [[nodiscard]] QVariant rowData(int row, int role) const override;

    QPointer<cubits::course_content::CourseContentCubit> m_cubit;
    std::vector<Row> m_rows;
};

// The session tiles of the course's answer, in its order: each tile's number, title, whether it is
// expanded (its id is among the state's expanded sessions) and its files. A tile's files are made when
// the list first asks for them, as it makes the tile, and kept up to date from then on: a long course
// builds rows only for the tiles the list has shown. Asks the list to scroll a tile to the top whenever a
// new state names another session as expanded last.
class SessionListModel : public zentrel_widgets::RowListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvanta::cubits::course_content::CourseContentCubit* cubit READ cubit WRITE setCubit NOTIFY
                   cubitChanged)

public:
    enum Role { NumberRole = Qt::UserRole + 1, TitleRole, ExpandedRole, FilesRole };
    Q_ENUM(Role)

    explicit SessionListModel(QObject* parent = nullptr);
    ~SessionListModel() override;

    [[nodiscard]] cubits::course_content::CourseContentCubit* cubit() const { return m_cubit; }
    void setCubit(cubits::course_content::CourseContentCubit* cubit);

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The learner expands or collapses the tile at `row`.
    Q_INVOKABLE void toggle(int row);

signals:
    void cubitChanged();
    // Scroll so that the tile at `row` stands at the top (a position past the last tile is the last).
    void scrollRequested(int row);

private:
    struct Row {
        qint64 sessionId = 0;
        QString number;
        QString title;
        bool expanded = false;
        // Made on the first request.
        SessionFilesModel* files = nullptr;
    };

    [[nodiscard]] int rowTotal() const override { return int(m_rows.size()); }
    [[nodiscard]] QVariant rowData(int row, int role) const override;
    // The files of the tile at `row`, made now when they were not yet.
    SessionFilesModel* filesAt(int row);
    void refresh();
    void clearRows();

    QPointer<cubits::course_content::CourseContentCubit> m_cubit;
    std::vector<Row> m_rows;
    std::optional<int> m_lastIndex;
};

} // namespace orvanta::screens::course_content
