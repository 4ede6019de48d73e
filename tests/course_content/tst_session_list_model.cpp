// The session list's models against a state holder loaded from the fake gateway, each under
// QAbstractItemModelTester from before its first fill: tiles, file rows with their pictures and marks,
// changes in place on a refetch, expanding and collapsing, and the scroll to the expanded session.
#include "course_fixture.h"

#include "app_services/app_services.h"
#include "orvanta/screens/course_content/session_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace std::chrono_literals;
using namespace course_content_test;
using orvanta::screens::course_content::SessionFilesModel;
using orvanta::screens::course_content::SessionListModel;

using namespace orvanta::models;

namespace {

// Sessions 1 (files 7: pdf, 8: link), 3 (empty) and 5 (file 9 without an id, file 10: homework).
QByteArray threeSessions(qint64 doneOf7 = 0, const QString& firstTitle = QStringLiteral("جلسه اول")) {
    // doneOf7 sets file 7's done status and firstTitle sets session 1's title. The ids stay the
    // same either way, so a second answer looks like the same sessions with changed data.
    return courseAnswer(Json::array({
        session(1, 1, firstTitle,
                Json::array({sessionFile({.id = 7, .fileType = 1, .doneStatus = doneOf7, .order = 1}),
                             sessionFile({.id = 8, .fileType = 3, .doneStatus = 0, .order = 2})})),
        session(3, 2, QStringLiteral("جلسه دوم"), Json::array()),
        session(5, 3, QStringLiteral("جلسه سوم"),
                Json::array({sessionFile({.fileType = 2, .doneStatus = 0, .order = 1}),
                             sessionFile({.id = 10, .fileType = 5, .doneStatus = 2, .order = 2})})),
    }));
}

// The pointer comes back through FilesRole, so tests can compare it across refetches to see
// whether the same files model is kept.
SessionFilesModel* filesOf(const SessionListModel& list, int row) {
    return list.data(list.index(row), SessionListModel::FilesRole).value<SessionFilesModel*>();
}

QVariant role(const QAbstractItemModel& model, int row, int role) {
    return model.data(model.index(row, 0), role);
}

// Only the URL's file name is compared, so the assets path does not enter the checks.
QString icon(const SessionFilesModel& files, int row) {
    return role(files, row, SessionFilesModel::IconRole).toUrl().fileName();
}

// One bool per file row, in row order.
QList<bool> selectedRows(const SessionFilesModel& files) {
    QList<bool> marks;
    for (int row = 0; row < files.rowCount(); ++row) {
        marks << role(files, row, SessionFilesModel::SelectedRole).toBool();
    }
    return marks;
}

} // namespace

class TestSessionListModel : public QObject {
    Q_OBJECT

private slots:
    // The assets path is set once, before any test, so that icon URLs can be built.
    void initTestCase() {
        app_services::AppServices::instance().setAssetsPath(QStringLiteral(LUMORA_ASSETS_DIR));
    }

    void tilesAndRows() {
        Harness h;
        SessionListModel list;
        // The tester is attached before setCubit, so it also checks the signals of the first fill.
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // With no cubit set, the list has no rows.
        QCOMPARE(list.rowCount(), 0);
        auto cubit = h.loaded(threeSessions());
        list.setCubit(cubit.get());
        QCOMPARE(list.rowCount(), 3);
        QCOMPARE(role(list, 0, SessionListModel::NumberRole).toString(), QStringLiteral("1"));
        QCOMPARE(role(list, 2, SessionListModel::NumberRole).toString(), QStringLiteral("3"));
        QCOMPARE(role(list, 1, SessionListModel::TitleRole).toString(), QStringLiteral("جلسه دوم"));
        QCOMPARE(role(list, 0, SessionListModel::ExpandedRole).toBool(), false);
        QCOMPARE(list.roleNames().value(SessionListModel::FilesRole), QByteArray("files"));

        SessionFilesModel* first = filesOf(list, 0);
        SessionFilesModel* last = filesOf(list, 2);
        // This tester checks the files model through the selection changes below.
        QAbstractItemModelTester firstTester(first, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(first->rowCount(), 2);
        QCOMPARE(filesOf(list, 1)->rowCount(), 0);
        QCOMPARE(icon(*first, 0), QStringLiteral("activity_pdf_icon.png"));
        QCOMPARE(icon(*first, 1), QStringLiteral("activity_link_icon.png"));
        // File 10 has fileType 5 and doneStatus 2, and it shows the in-progress icon.
        QCOMPARE(icon(*last, 1), QStringLiteral("inprogress_type_icon.png"));
        QCOMPARE(role(*first, 1, SessionFilesModel::TitleRole).toString(), QStringLiteral("فایل"));
        // Nothing selected: no row is marked, files without an id included.
        QCOMPARE(selectedRows(*last), (QList<bool>{false, false}));

        // A tap selects; the mark moves in place.
        QSignalSpy resets(first, &QAbstractItemModel::modelReset);
        // Selection must arrive as dataChanged on rows, never as a reset.
        QSignalSpy changes(first, &QAbstractItemModel::dataChanged);
        first->select(1);
        QCOMPARE(cubit->state().selectedSessionFile->id, std::optional<qint64>(8));
        QCOMPARE(selectedRows(*first), (QList<bool>{false, true}));
        // The file without an id is marked only as itself.
        last->select(0);
        // Selecting file 9, which has no id, marks only its own row and clears file 8's mark in
        // the first session.
        QCOMPARE(selectedRows(*last), (QList<bool>{true, false}));
        QCOMPARE(selectedRows(*first), (QList<bool>{false, false}));
        QCOMPARE(resets.count(), 0);
        // Two dataChanged on the first session: one for marking row 1, one for clearing it.
        QCOMPARE(changes.count(), 2);
    }

    void refetchChangesRowsInPlace() {
        Harness h;
        SessionListModel list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto cubit = h.loaded(threeSessions());
        list.setCubit(cubit.get());
        SessionFilesModel* first = filesOf(list, 0);
        QSignalSpy tileResets(&list, &QAbstractItemModel::modelReset);
        QSignalSpy fileResets(first, &QAbstractItemModel::modelReset);
        QSignalSpy tileChanges(&list, &QAbstractItemModel::dataChanged);

        // The same sessions and files with new progress and a new title.
        h.serveCourse(threeSessions(1, QStringLiteral("جلسه نخست")));
        // updateData is asynchronous, so the old state is kept and QTRY_VERIFY polls until it is
        // replaced.
        const auto before = cubit->state().courseContentModel;
        cubit->updateData();
        QTRY_VERIFY(cubit->state().courseContentModel != before);
        QCOMPARE(tileResets.count(), 0);
        QCOMPARE(fileResets.count(), 0);
        // The same files object is reused rather than rebuilt.
        QCOMPARE(filesOf(list, 0), first);
        // File 7's doneStatus went from 0 to 1, so its icon becomes the done icon.
        QCOMPARE(icon(*first, 0), QStringLiteral("done_type_icon.png"));
        // One tile changed, row 0, because of its new title.
        QCOMPARE(tileChanges.count(), 1);
        QCOMPARE(role(list, 0, SessionListModel::TitleRole).toString(), QStringLiteral("جلسه نخست"));

        // Other sessions: the list starts over.
        h.serveCourse(manySessionsAnswer(4, 2));
        cubit->updateData();
        QTRY_COMPARE(list.rowCount(), 4);
        // Different session ids cause exactly one reset.
        QCOMPARE(tileResets.count(), 1);
    }

    void expandingAndScrolling() {
        Harness h;
        auto cubit = h.loaded(threeSessions());
        // Session 5 is expanded at position 2 before any list exists.
        cubit->selectedSession(5, 2, true);
        // A list made now starts at the top.
        SessionListModel list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy scrolls(&list, &SessionListModel::scrollRequested);
        list.setCubit(cubit.get());
        // setCubit does not scroll, even though the state already holds a position.
        QCOMPARE(scrolls.count(), 0);
        QCOMPARE(role(list, 2, SessionListModel::ExpandedRole).toBool(), true);

        list.toggle(0);
        // The toggled session is added after the ones already expanded.
        QCOMPARE(cubit->state().selectedSessions, std::optional<QList<qint64>>(QList<qint64>{5, 1}));
        QCOMPARE(role(list, 0, SessionListModel::ExpandedRole).toBool(), true);
        QCOMPARE(scrolls.count(), 1);
        QCOMPARE(scrolls.at(0).at(0).toInt(), 0);

        // Collapsing does not scroll.
        list.toggle(2);
        // Collapsing removes only session 5.
        QCOMPARE(cubit->state().selectedSessions, std::optional<QList<qint64>>(QList<qint64>{1}));
        QCOMPARE(role(list, 2, SessionListModel::ExpandedRole).toBool(), false);
        QCOMPARE(scrolls.count(), 1);

        // Expanding again scrolls again; a position past the last tile is the last tile.
        list.toggle(2);
        QCOMPARE(scrolls.count(), 2);
        QCOMPARE(scrolls.at(1).at(0).toInt(), 2);
        // Position 40 is past the three tiles, so it is clamped to the last index, 2.
        cubit->selectedSession(3, 40, true);
        QCOMPARE(scrolls.count(), 3);
        QCOMPARE(scrolls.at(2).at(0).toInt(), 2);
        // A state with the same position does not scroll.
        cubit->toggleDrawer();
        QCOMPARE(scrolls.count(), 3);
    }

    void longCourse() {
        Harness h;
        SessionListModel list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto cubit = h.loaded(manySessionsAnswer(200, 5));
        list.setCubit(cubit.get());
        QCOMPARE(list.rowCount(), 200);
        QCOMPARE(role(list, 199, SessionListModel::NumberRole).toString(), QStringLiteral("200"));
        QCOMPARE(filesOf(list, 199)->rowCount(), 5);
        // Clearing the cubit empties the list, and the tester checks that removal too.
        list.setCubit(nullptr);
        QCOMPARE(list.rowCount(), 0);
    }
};

// These models need no window, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(TestSessionListModel)
#include "tst_session_list_model.moc"
