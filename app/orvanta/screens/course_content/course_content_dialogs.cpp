/*
 * Opens the course content dialogs, giving each one a CourseContentDialogActions object whose
 * methods its buttons call. The exit dialog is opened and left to itself; the two blocking dialogs
 * are awaited in a coroutine, and a close that did not come through a button (a result other than
 * "chosen") calls the caller's `leave`. Each actions object becomes a child of its dialog and is
 * deleted with it. blockingDialogFor reads the loaded course answer to pick which blocking dialog,
 * if any, applies.
 */
#include "orvanta/screens/course_content/course_content_dialogs.h"

#include "app_services/app_services.h"
#include "orvanta/routes/back_action.h"
#include "orvanta/routes/navigator.h"
#include "orvanta/routes/router.h"
#include "orvanta/routes/routes.h"
#include "orvanta/screens/course_content/logging.h"
#include "zentrel_widgets/dialog_host.h"

#include <QPointer>

namespace orvanta::screens::course_content {

namespace {

// `file` is relative to the course content screen's QML module.
QUrl module(const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/Screens/CourseContent/") + QLatin1String(file));
}

// Built during static initialisation, like the two blocking dialogs' components further down.
const QUrl exitComponent = module("ExitCourseContentDialog.qml");

// Opens `component` with fresh actions that end with the dialog; null when it cannot open.
QObject* openWithActions(zentrel_widgets::DialogHost& dialogs, routes::Navigator& navigator,
                         const QUrl& component, bool dismissible,
                         QPointer<CourseContentDialogActions>& actions) {
    // Made without a parent: if the dialog cannot open it is deleted just below, otherwise the
    // dialog takes it over.
    actions = new CourseContentDialogActions(navigator);
    QObject* dialog = dialogs.open(
        component, {{QStringLiteral("actions"), QVariant::fromValue(actions.data())}}, dismissible);
    if (!dialog) {
        qCWarning(lcCourseContentScreen).noquote() << "cannot open" << component.toString();
        delete actions;
        return nullptr;
    }
    // From here the dialog owns the actions, and the caller's QPointer turns null once the dialog
    // is destroyed.
    actions->setParent(dialog);
    return dialog;
}

QCoro::Task<> showBlocking(const QUrl& component, zentrel_widgets::DialogHost& dialogs,
                           routes::Navigator& navigator, std::function<void()> leave,
                           std::function<void(QObject*)> opened) {
    QPointer<CourseContentDialogActions> actions;
    // Held through a QPointer because the dialog can be destroyed while the coroutine waits.
    QPointer<QObject> dialog = openWithActions(dialogs, navigator, component, /*dismissible=*/false, actions);
    if (!dialog) {
        co_return;
    }
    if (opened) {
        // Called before the wait, so the caller holds the dialog (for the frame's cover button)
        // for as long as it shows.
        opened(dialog);
    }
    // Taken before the suspension: after co_await the host may be gone, and then `leave` is not
    // called.
    QPointer<zentrel_widgets::DialogHost> host(&dialogs);
    const QVariant result = co_await dialogs.whenClosed(dialog);
    // A button already did its own navigation through the actions, so only another kind of close
    // leaves. The back key, say, closes with no result: toString() gives an empty string, which
    // differs from "chosen", and `leave` runs.
    if (host && result.toString() != CourseContentDialogActions::chosen && leave) {
        leave();
    }
}

} // namespace

const QString CourseContentDialogActions::chosen = QStringLiteral("chosen");

CourseContentDialogActions::CourseContentDialogActions(routes::Navigator& navigator, QObject* parent)
    : QObject(parent)
    , m_navigator(navigator) {}

void CourseContentDialogActions::close(QObject* dialog) {
    if (dialog) {
        // The result is set before the close so that whenClosed reports a button close; close is
        // invoked by name, so a dialog object without a close method is simply not closed.
        dialog->setProperty("result", chosen);
        QMetaObject::invokeMethod(dialog, "close");
    }
}

void CourseContentDialogActions::stay(QObject* dialog) {
    close(dialog);
}

void CourseContentDialogActions::leaveCourse(QObject* dialog) {
    close(dialog);
    // The dialog is closed before the page is popped.
    m_navigator.back();
}

void CourseContentDialogActions::closeAndGoBack(QObject* dialog) {
    close(dialog);
    // Every dialog is closed first, so none is left above the page that the next line pops.
    m_navigator.closeAllDialogs();
    m_navigator.back();
}

void CourseContentDialogActions::closeAndGoToPayment(QObject* dialog) {
    close(dialog);
    m_navigator.closeAllDialogs();
    m_navigator.toNamed(routes::Routes::wallet);
}

QObject* exitCourseContentDialog(zentrel_widgets::DialogHost& dialogs, routes::Navigator& navigator) {
    QPointer<CourseContentDialogActions> actions;
    // The actions pointer is only local: the dialog owns the actions once it opens.
    return openWithActions(dialogs, navigator, exitComponent, /*dismissible=*/true, actions);
}

void useExitCourseContentDialog(app_services::AppServices& services) {
    // Captures `services` by reference, so it must outlive the back navigation's seams. The router
    // is looked up at each call, so with no router the back navigation opens no dialog.
    services.backNavigation().seams().exitCourseContentDialog = [&services] {
        if (routes::Router* router = services.router()) {
            exitCourseContentDialog(router->dialogs(), *router);
        }
    };
}

const QUrl ApproveNeededBeforeDialog::component = module("ApproveNeededBeforeDialog.qml");
const QUrl NotPayedInstallmentDialog::component = module("NotPayedInstallmentDialog.qml");

QCoro::Task<> ApproveNeededBeforeDialog::show(zentrel_widgets::DialogHost& dialogs,
                                              routes::Navigator& navigator, std::function<void()> leave,
                                              std::function<void(QObject*)> opened) {
    return showBlocking(component, dialogs, navigator, std::move(leave), std::move(opened));
}

QCoro::Task<> NotPayedInstallmentDialog::show(zentrel_widgets::DialogHost& dialogs,
                                              routes::Navigator& navigator, std::function<void()> leave,
                                              std::function<void(QObject*)> opened) {
    return showBlocking(component, dialogs, navigator, std::move(leave), std::move(opened));
}

BlockingDialog blockingDialogFor(const models::CourseContentModel* model) {
    // A missing model, data or output means no dialog.
    const auto* output = model && model->data && model->data->output ? &*model->data->output : nullptr;
    if (!output) {
        return BlockingDialog::none;
    }
    // The instalment flag is checked first: a course that is both unpaid and awaiting approval
    // shows the instalment dialog.
    if (output->notPayedInstallment == true) {
        return BlockingDialog::notPayedInstallment;
    }
    if (output->course && output->course->hasApprovedBefore == true) {
        return BlockingDialog::approveNeededBefore;
    }
    return BlockingDialog::none;
}

} // namespace orvanta::screens::course_content
