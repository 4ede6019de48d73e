/*
 * Backs the course content screen's page frame: it follows the screen's state holder and the frame
 * width, derives from them the layout flags the QML reads, keeps a QML Drawer and the state's
 * isDrawerOpen in step, and opens a blocking dialog when a course loads unpaid or awaiting
 * approval. A state change, a width change or a new state holder emits layoutChanged; these and a
 * new drawer run syncDrawer, and only a state change also runs reactToLoad. The drawer is attached
 * to a ScaffoldKey so the back navigation can query and close it, and is detached when replaced or
 * when the frame is destroyed.
 */
#include "orvanta/screens/course_content/course_content_frame.h"

#include "orvanta/cubits/course_content/course_content_cubit.h"
#include "orvanta/cubits/course_content/follow_cubit.h"

#include "app_services/app_services.h"
#include "engine/service_registry.h"
#include "engine/services/media_service.h"
#include "orvanta/routes/router.h"
#include "orvanta/routes/scaffold_key.h"
#include "orvanta/screens/course_content/course_content_dialogs.h"
#include "orvanta/screens/course_content/course_content_responsive.h"

#include "responsive_tools/responsive_extension.h"

namespace orvanta::screens::course_content {

using cubits::course_content::CourseContentCubit;
using cubits::course_content::CourseContentState;
using cubits::course_content::Status;

// Used when QML makes the frame: everything comes from the application's services.
CourseContentFrame::CourseContentFrame(QObject* parent)
    : CourseContentFrame(app_services::AppServices::instance(), parent) {}

// Without a router the frame gets no dialog host, so it never opens a blocking dialog.
CourseContentFrame::CourseContentFrame(app_services::AppServices& services, QObject* parent)
    : CourseContentFrame(services.navigator(), services.router() ? &services.router()->dialogs() : nullptr,
                         services.courseContentScaffoldKey(), parent) {
    // Videos play only on this screen: the media library starts loading on its worker as the screen
    // opens, so that the first video the learner picks does not wait for it.
    engine::ServiceRegistry* platform = services.platformServices();
    // Skipped when there are no platform services or no media service.
    if (auto* media = platform ? platform->get<engine::MediaService>() : nullptr) {
        media->initialize();
    }
}

// Takes its collaborators directly; `navigator` and `dialogs` may be null, and the frame then
// neither navigates nor opens dialogs.
CourseContentFrame::CourseContentFrame(routes::Navigator* navigator, zentrel_widgets::DialogHost* dialogs,
                                       routes::ScaffoldKey& scaffoldKey, QObject* parent)
    : QObject(parent)
    , m_navigator(navigator)
    , m_dialogs(dialogs)
    , m_scaffoldKey(scaffoldKey) {}

CourseContentFrame::~CourseContentFrame() {
    // Removes what setDrawer attached, so the key no longer reports a drawer once the frame is
    // gone.
    if (m_drawer) {
        m_scaffoldKey.detach(m_drawer);
    }
}

const CourseContentState* CourseContentFrame::state() const {
    // Null without a state holder; every flag that depends on the state then reads false or none.
    return m_cubit ? &m_cubit->state() : nullptr;
}

// Returns without emitting anything when followCubit gives false.
void CourseContentFrame::setCubit(CourseContentCubit* cubit) {
    if (!cubits::course_content::followCubit(m_cubit, cubit, this, &CourseContentFrame::stateChanged)) {
        return;
    }
    // Only a change after this point counts as a load.
    m_lastStatus = cubit ? std::optional<Status>(cubit->state().status) : std::nullopt;
    emit cubitChanged();
    emit layoutChanged();
    syncDrawer();
}

void CourseContentFrame::setWidth(double width) {
    if (m_width == width) {
        return;
    }
    m_width = width;
    emit widthChanged();
    emit layoutChanged();
    // A new width can cross into the double view, where the drawer has to close.
    syncDrawer();
}

void CourseContentFrame::setDrawer(QObject* drawer) {
    if (m_drawer == drawer) {
        return;
    }
    if (m_drawer) {
        // Drops both connections from the old drawer before it is detached from the key.
        disconnect(m_drawer, nullptr, this, nullptr);
        m_scaffoldKey.detach(m_drawer);
    }
    m_drawer = drawer;
    if (drawer) {
        // String-based connections, since the drawer is known here only as a QObject: the Drawer's
        // signals are found by name at run time, and a drawer object without them is not
        // connected.
        connect(drawer, SIGNAL(aboutToShow()), this, SLOT(drawerShowing()));
        connect(drawer, SIGNAL(aboutToHide()), this, SLOT(drawerHiding()));
        // The back navigation asks this drawer whether it is open and closes it.
        m_scaffoldKey.attachDrawer(drawer);
    }
    emit drawerChanged();
    // Brings the new drawer in line with the state's isDrawerOpen at once.
    syncDrawer();
}

bool CourseContentFrame::singleView() const {
    return isSingleViewSize(m_width);
}

bool CourseContentFrame::doubleView() const {
    return isDoubleViewSize(m_width);
}

bool CourseContentFrame::showDrawerMenuAndFloatingButton() const {
    const CourseContentState* current = state();
    // The drawer and its buttons need a narrow frame, a loaded course and no blocking dialog.
    return singleView() && current && current->status == Status::loaded && !blocked();
}

bool CourseContentFrame::showSidePanel() const {
    const CourseContentState* current = state();
    // Unlike the drawer, the side panel also shows on a blocked course.
    return doubleView() && current && current->status == Status::loaded;
}

int CourseContentFrame::sidePanelFlex() const {
    return course_content::sidePanelFlex(m_width);
}

double CourseContentFrame::sidePanelWidth() const {
    return course_content::sidePanelWidth(m_width);
}

double CourseContentFrame::menuWidth() const {
    return course_content::menuWidth(m_width);
}

double CourseContentFrame::appBarHeight() const {
    // Picks one of the three heights according to the screen type the width falls into.
    return responsive_tools::ResponsiveExtension::getValueForScreenType(m_width, 68.0, 60.0, 58.0);
}

BlockingDialog CourseContentFrame::blocking() const {
    const CourseContentState* current = state();
    // Only a loaded state can block; loading and failure never do.
    return current && current->status == Status::loaded ? blockingDialogFor(current->courseContentModel.get())
                                                        : BlockingDialog::none;
}

bool CourseContentFrame::blocked() const {
    return blocking() != BlockingDialog::none;
}

bool CourseContentFrame::blockedForInstallment() const {
    return blocking() == BlockingDialog::notPayedInstallment;
}

bool CourseContentFrame::blockedForUpdate() const {
    return blocking() == BlockingDialog::approveNeededBefore;
}

// The cover button does what the blocking dialog's own button does, on the dialog that `opened`
// stored; an actions object on the stack is enough, since its methods only close and navigate.
void CourseContentFrame::coverButtonPressed() {
    if (!m_navigator) {
        return;
    }
    CourseContentDialogActions actions(*m_navigator);
    switch (blocking()) {
    case BlockingDialog::notPayedInstallment:
        // If the dialog is already gone, close skips it and the navigation still happens.
        actions.closeAndGoToPayment(m_blockingDialog);
        break;
    case BlockingDialog::approveNeededBefore:
        actions.closeAndGoBack(m_blockingDialog);
        break;
    case BlockingDialog::none:
        break;
    }
}

bool CourseContentFrame::drawerOpen() const {
    // Reads the state, not the Drawer, so it reports what the state holder last recorded.
    const CourseContentState* current = state();
    return current && current->isDrawerOpen;
}

void CourseContentFrame::stateChanged() {
    emit layoutChanged();
    syncDrawer();
    reactToLoad();
}

void CourseContentFrame::reactToLoad() {
    const CourseContentState* current = state();
    // Acts once per status change: loading to loaded opens a dialog, while a later change in a
    // state that stays loaded (the drawer opening, say) opens nothing again.
    if (!current || m_lastStatus == current->status) {
        return;
    }
    // Recorded before the checks below, so a load seen without a dialog host or navigator is not
    // acted on later.
    m_lastStatus = current->status;
    if (current->status != Status::loaded || !m_dialogs || !m_navigator) {
        return;
    }
    // The page's location at load time; `leave` compares against it, so it pops only this course
    // page.
    const QString location = m_navigator->location();
    // The dialog's coroutine can outlive the frame, so both callbacks hold a QPointer and do
    // nothing once the frame is gone.
    QPointer<CourseContentFrame> self(this);
    auto leave = [self, location] {
        if (self) {
            self->leaveCourse(location);
        }
    };
    auto opened = [self](QObject* dialog) {
        if (self) {
            self->m_blockingDialog = dialog;
        }
    };
    switch (blockingDialogFor(current->courseContentModel.get())) {
    case BlockingDialog::notPayedInstallment:
        // The returned task is not awaited: the coroutine starts at once, runs up to its wait for
        // the close, and resumes by itself when the dialog closes.
        NotPayedInstallmentDialog::show(*m_dialogs, *m_navigator, leave, opened);
        break;
    case BlockingDialog::approveNeededBefore:
        ApproveNeededBeforeDialog::show(*m_dialogs, *m_navigator, leave, opened);
        break;
    case BlockingDialog::none:
        break;
    }
}

void CourseContentFrame::leaveCourse(const QString& location) {
    // Only while the course is the page on top: after a sign-out, say, there is nothing to leave.
    if (m_navigator && m_navigator->location() == location) {
        m_navigator->back();
    }
}

void CourseContentFrame::syncDrawer() {
    const CourseContentState* current = state();
    if (!current) {
        return;
    }
    if (!showDrawerMenuAndFloatingButton()) {
        // No drawer now (a wide window, a load, a blocked course): it is closed, and so says the state.
        if (m_drawer && m_drawer->property("visible").toBool()) {
            QMetaObject::invokeMethod(m_drawer, "close");
        }
        // Telling the state holder too keeps isDrawerOpen false, so narrowing the window again
        // does not reopen the drawer.
        if (current->isDrawerOpen && m_cubit) {
            m_cubit->closeDrawer();
        }
        return;
    }
    // Without a drawer the state is left as it is, and is applied when a drawer is set.
    if (!m_drawer) {
        return;
    }
    const bool visible = m_drawer->property("visible").toBool();
    // Acts only on a mismatch, so a drawer that already matches the state gets no open or close
    // call.
    if (current->isDrawerOpen && !visible) {
        QMetaObject::invokeMethod(m_drawer, "open");
    } else if (!current->isDrawerOpen && visible) {
        QMetaObject::invokeMethod(m_drawer, "close");
    }
}

void CourseContentFrame::drawerShowing() {
    // A drawer that shows while it should not (a wide window, a blocked course) does not mark the
    // state open.
    if (m_cubit && showDrawerMenuAndFloatingButton()) {
        m_cubit->openDrawer();
    }
}

void CourseContentFrame::drawerHiding() {
    // However the drawer is hidden, the state is marked closed.
    if (m_cubit) {
        m_cubit->closeDrawer();
    }
}

} // namespace orvanta::screens::course_content
