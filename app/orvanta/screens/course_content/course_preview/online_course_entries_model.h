#pragma once

#include "orvanta/cubits/course_content/course_content_cubit.h"
#include "orvanta/cubits/enter_online_course_room/enter_online_course_room_cubit.h"

#include "zentrel_widgets/row_list_model.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace orvanta::screens::course_content::course_preview {

// The online-class entries of one view, with the state holder that enters their rooms; the view's own,
// made once the loaded course's id is known and ended with the view.
// - The course preview lists the course's online classes, in the answer's order.
// - The online-class view lists one entry made from the selected file: its id, its session, its title,
//   date and hour, and no session title.
// An entry's button has its action when the state allows entering (enterRoomEnabled) and the entry can
// be entered (it has an id and a session, and the course an id). A press asks for the room and, unless
// the selected file is done, marks the selected file read (nothing in the preview, where none is), at
// most once while the view is shown. Only the entry whose room is being asked for shows its spinner.
class OnlineCourseEntriesModel : public zentrel_widgets::RowListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvanta::cubits::course_content::CourseContentCubit* cubit READ cubit WRITE setCubit NOTIFY
                   cubitChanged)
    Q_PROPERTY(Source source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(orvanta::cubits::enter_online_course_room::EnterOnlineCourseRoomCubit* room READ room NOTIFY
                   roomChanged)

public:
    enum class Source { Course, SelectedFile };
    Q_ENUM(Source)
    enum Role { TitleRole = Qt::UserRole + 1, SessionTitleRole, DateTextRole, CanEnterRole, BusyRole };
    Q_ENUM(Role)

    explicit OnlineCourseEntriesModel(QObject* parent = nullptr);
    ~OnlineCourseEntriesModel() override;

    [[nodiscard]] cubits::course_content::CourseContentCubit* cubit() const { return m_cubit; }
    void setCubit(cubits::course_content::CourseContentCubit* cubit);
    [[nodiscard]] Source source() const { return m_source; }
    void setSource(Source source);
    [[nodiscard]] cubits::enter_online_course_room::EnterOnlineCourseRoomCubit* room() const {
        return m_room;
    }

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The learner pressed the entry's button.
    Q_INVOKABLE void enter(int row);

signals:
    void cubitChanged();
    void sourceChanged();
    void countChanged();
    void roomChanged();

private:
    struct Row {
        std::optional<qint64> id;
        std::optional<qint64> sessionId;
        QString title;
        QString sessionTitle;
        QString dateText;
        bool canEnter = false;
        bool busy = false;
        friend bool operator==(const Row&, const Row&) = default;
    };

    [[nodiscard]] int rowTotal() const override { return int(m_rows.size()); }
    [[nodiscard]] QVariant rowData(int row, int role) const override;
    void refresh();
    [[nodiscard]] std::vector<Row> rowsFor(const cubits::course_content::CourseContentState& state) const;

    QPointer<cubits::course_content::CourseContentCubit> m_cubit;
    Source m_source = Source::Course;
    cubits::enter_online_course_room::EnterOnlineCourseRoomCubit* m_room = nullptr;
    std::vector<Row> m_rows;
    QList<qint64> m_marked;
};

} // namespace orvanta::screens::course_content::course_preview
