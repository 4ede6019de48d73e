#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// Every back request of the application: from the root's back-request interceptor and from every back
// button of the app bars. Closes open dialogs; on the home locations ("/", "/main/dashboard",
// "/main/wallet") closes the main drawer, or ends the application on a second press within 1.5 s, or
// shows the exit toast; on a course content route closes the course drawer or asks before leaving the
// course; elsewhere goes back one page. Always reports the request as handled.
bool backAction();

// Shows the exit toast.
void aa();

namespace orvanta {

// What the back navigation reaches outside the router; the screens and the toasts plug in.
struct BackActionSeams {
    // The exit toast: "جهت خروج از برنامه دوباره بازگشت را بزنید" for 1.5 s.
    std::function<void()> showExitToast;
    // The leave-course dialog of the course content screen.
    std::function<void()> exitCourseContentDialog;
    // Ends the process at once with exit code 0; tests put a recorder in place.
    std::function<void()> exitApplication;
};

BackActionSeams& backActionSeams();
// Forgets the first press, so each test starts as the process does.
void resetBackPressForTesting();

// The action of every back button, for QML: BackAction.onBackPressAction(button).
class BackAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE bool onBackPressAction(QObject* context = nullptr);
};

} // namespace orvanta
