#pragma once

#include "orvanta/models/course_content_model.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace app_services {
class AppServices;
}

namespace zentrel_widgets {
class DialogHost;
}
namespace orvanta::routes {
class Navigator;
} // namespace orvanta::routes

namespace orvanta::screens::course_content {

// What the buttons of the course content dialogs do. Each dialog gets one as its `actions`.
class CourseContentDialogActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the course content dialogs are given their actions")

public:
    // The result a dialog closed by one of its buttons gives; a dialog closed otherwise gives none.
    static const QString chosen;

    CourseContentDialogActions(routes::Navigator& navigator, QObject* parent = nullptr);

    // "خیر": closes the dialog; nothing else changes.
    Q_INVOKABLE void stay(QObject* dialog);
    // "خارج می شوم": closes the dialog, then goes back one page, leaving the course.
    Q_INVOKABLE void leaveCourse(QObject* dialog);
    // "بازگشت": closes every open dialog, then goes back one page, leaving the course.
    Q_INVOKABLE void closeAndGoBack(QObject* dialog);
    // "جزئیات پرداخت": closes every open dialog, then opens the wallet above the course.
    Q_INVOKABLE void closeAndGoToPayment(QObject* dialog);

private:
    static void close(QObject* dialog);

    routes::Navigator& m_navigator;
};

// The dialog that asks before leaving the course; a tap beside it closes it. Opened by the back
// navigation on a course content route whose drawer is closed. Gives the dialog, or null when no window
// is there to show it.
QObject* exitCourseContentDialog(zentrel_widgets::DialogHost& dialogs, routes::Navigator& navigator);
// Makes the back navigation of `services` ask with this dialog, over its router.
void useExitCourseContentDialog(app_services::AppServices& services);

// The two dialogs that block a loaded course. Neither closes on a tap beside it; closed in any other way
// than by its button (the back key, say) it leaves the course through `leave`, since the course stays
// closed to the learner either way. `opened` is given the dialog once it shows.
class ApproveNeededBeforeDialog {
public:
    static const QUrl component;
    static QCoro::Task<> show(zentrel_widgets::DialogHost& dialogs, routes::Navigator& navigator,
                              std::function<void()> leave, std::function<void(QObject*)> opened = {});
};

class NotPayedInstallmentDialog {
public:
    static const QUrl component;
    static QCoro::Task<> show(zentrel_widgets::DialogHost& dialogs, routes::Navigator& navigator,
                              std::function<void()> leave, std::function<void(QObject*)> opened = {});
};

// Which blocking dialog a loaded answer calls for: the unpaid instalment first, then the course being
// updated.
enum class BlockingDialog { none, notPayedInstallment, approveNeededBefore };
[[nodiscard]] BlockingDialog blockingDialogFor(const models::CourseContentModel* model);

} // namespace orvanta::screens::course_content
