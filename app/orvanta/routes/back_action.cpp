#include "back_action.h"

#include "orvanta/routes/app_theme.h"
#include "orvanta/routes/navigator.h"
#include "orvanta/routes/scaffold_key.h"

#include "zentrel_snakebar/toast_center.h"

#include "zentrel_network/clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace orvanta {

namespace {

// When the previous press on a home page was, on the clock's steady time.
std::optional<std::chrono::milliseconds>& firstPress() {
    static std::optional<std::chrono::milliseconds> time;
    return time;
}

bool isHomeLocation(const QString& location) {
    return location == QLatin1String("/") || location == QLatin1String("/main/dashboard") ||
           location == QLatin1String("/main/wallet");
}

void showExitToast() {
    ToastRequest request;
    request.message = QStringLiteral("جهت خروج از برنامه دوباره بازگشت را بزنید");
    request.kind = ToastRequest::Kind::info;
    request.look = ToastRequest::Look::flat;
    request.accent = AppTheme::primary();
    request.life = std::chrono::milliseconds(1500);
    request.progressBar = false;
    request.textPixelSize = 14;
    request.smallMargins = {16, 0, 16, 16};
    request.wideMargins = {0, 0, 64, 24};
    ToastCenter::app().show(request);
}

void exitNow() {
    std::fflush(stdout);
    // At once: the host's own shutdown steps do not run.
    std::_Exit(0);
}

} // namespace

BackActionSeams& backActionSeams() {
    static BackActionSeams seams{showExitToast, nullptr, exitNow};
    return seams;
}

void resetBackPressForTesting() {
    firstPress().reset();
}

} // namespace orvanta

void aa() {
    if (const auto& toast = orvanta::backActionSeams().showExitToast) {
        toast();
    }
}

bool backAction() {
    using namespace orvanta;
    Navigator* navigator = Navigator::app();
    if (!navigator) {
        return true;
    }
    const QString location = navigator->location();
    if (navigator->isDialogOpen()) {
        navigator->closeAllDialogs();
        return true;
    }
    if (isHomeLocation(location)) {
        ScaffoldKey& frame = mainScaffoldKey();
        if (frame.isDrawerOpen()) {
            frame.closeDrawer();
            return true;
        }
        const auto now = zentrel::Clock::app().elapsed();
        std::optional<std::chrono::milliseconds>& first = firstPress();
        if (!first || now - *first > std::chrono::milliseconds(1500)) {
            first = now;
            aa();
            return true;
        }
        std::fputs(" 🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶 Exit\n",
                   stdout);
        if (const auto& exit = backActionSeams().exitApplication) {
            exit();
        }
        return true;
    }
    if (location.contains(QLatin1String("course_content"))) {
        ScaffoldKey& frame = courseContentScaffoldKey();
        if (frame.isDrawerOpen()) {
            frame.closeDrawer();
        } else if (const auto& dialog = backActionSeams().exitCourseContentDialog) {
            dialog();
        }
        return true;
    }
    navigator->back();
    return true;
}
