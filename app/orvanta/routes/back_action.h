#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace app_services {
class AppServices;
}
namespace zentrel_network {
class Clock;
}

namespace orvanta::routes {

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

// The back navigation of the application, one for the process (AppServices::backNavigation()): it
// keeps the time of the last first press on a home page.
class BackNavigation {
public:
    // Reaches the navigator, the page frames' keys and the toasts of `services`, and measures the double
    // press on its clock.
    explicit BackNavigation(app_services::AppServices& services);

    // Every back request of the application: from the root's back-request interceptor and from every
    // back button of the app bars. Closes open dialogs; on the home locations ("/", "/main/dashboard",
    // "/main/wallet") closes the main drawer, or ends the application on a second press within 1.5 s,
    // or shows the exit toast; on a course content route closes the course drawer or asks before
    // leaving the course; elsewhere goes back one page. Always reports the request as handled.
    bool backAction();
    // Shows the exit toast.
    void aa();

    [[nodiscard]] BackActionSeams& seams() { return m_seams; }

private:
    void showExitToast();

    app_services::AppServices& m_services;
    zentrel_network::Clock& m_clock;
    BackActionSeams m_seams;
    // When the previous press on a home page was, on the clock's steady time.
    std::optional<std::chrono::milliseconds> m_firstPress;
};

// The application's back navigation: AppServices::backNavigation().backAction().
bool backAction();
// Shows the exit toast.
void aa();

} // namespace orvanta::routes
