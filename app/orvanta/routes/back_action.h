#pragma once

#include <functional>

namespace orvanta::routes {

// Every back request of the application: from the root's back-request interceptor and from every back
// button of the app bars. Closes open dialogs; on the home locations ("/", "/main/dashboard",
// "/main/wallet") closes the main drawer, or ends the application on a second press within 1.5 s, or
// shows the exit toast; on a course content route closes the course drawer or asks before leaving the
// course; elsewhere goes back one page. Always reports the request as handled.
bool backAction();

// Shows the exit toast.
void aa();

// What the back navigation reaches outside the router; the course content screen plugs in, tests put
// recorders in place.
struct BackActionSeams {
    // The exit toast: "جهت خروج از برنامه دوباره بازگشت را بزنید", flat, for 1.5 s.
    std::function<void()> showExitToast;
    // The leave-course dialog of the course content screen.
    std::function<void()> exitCourseContentDialog;
    // Ends the process at once with exit code 0; tests put a recorder in place.
    std::function<void()> exitApplication;
};

BackActionSeams& backActionSeams();
// Forgets the first press, so each test starts as the process does.
void resetBackPressForTesting();

} // namespace orvanta::routes
