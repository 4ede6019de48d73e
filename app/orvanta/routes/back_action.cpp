/*
 * Handles every back request through one BackNavigation, which AppServices::backNavigation creates
 * on first use and the free backAction and aa reach. backAction checks its cases in a fixed order:
 * no navigator, open dialogs, home locations, course content, then a plain step back. The toast,
 * the leave-course dialog and the exit all go through BackActionSeams, so they can be replaced.
 */
#include "orvanta/routes/back_action.h"

#include "app_services/app_services.h"
#include "orvanta/routes/navigator.h"
#include "orvanta/routes/scaffold_key.h"
#include "orvanta/utils/diagnostics.h"
#include "zentrel_network/clock.h"
#include "zentrel_snakebar/toast_center.h"
#include "zentrel_widgets/app_theme.h"

#include <cstdio>
#include <cstdlib>

namespace orvanta::routes {

namespace {

bool isHomeLocation(const QString& location) {
    return location == QLatin1String("/") || location == QLatin1String("/main/dashboard") ||
           location == QLatin1String("/main/wallet");
}

// Output is flushed first because _Exit skips the stream flushing that a normal exit would do.
void exitNow() {
    std::fflush(stdout);
    // At once: the host's own shutdown steps do not run.
    std::_Exit(0);
}

} // namespace

// The leave-course dialog seam starts empty. Until something fills it, a back press on course
// content with the drawer closed does nothing.
BackNavigation::BackNavigation(app_services::AppServices& services)
    : m_services(services)
    , m_clock(services.clock())
    , m_seams{[this] { showExitToast(); }, nullptr, exitNow} {}

void BackNavigation::showExitToast() {
    zentrel_snakebar::ToastRequest request;
    request.message = QStringLiteral("جهت خروج از برنامه دوباره بازگشت را بزنید");
    request.kind = zentrel_snakebar::ToastRequest::Kind::info;
    request.look = zentrel_snakebar::ToastRequest::Look::flat;
    request.accent = zentrel_widgets::AppTheme::primary();
    request.life = std::chrono::milliseconds(1500);
    request.progressBar = false;
    request.textPixelSize = 14;
    request.smallMargins = {16, 0, 16, 16};
    request.wideMargins = {0, 0, 64, 24};
    m_services.toasts().show(request);
}

void BackNavigation::aa() {
    if (const auto& toast = m_seams.showExitToast) {
        toast();
    }
}

bool BackNavigation::backAction() {
    // The router comes with the root element, after this: it is looked up at each request.
    Navigator* navigator = m_services.navigator();
    // Before the router exists there is nothing to act on, yet the request still counts as
    // handled.
    if (!navigator) {
        return true;
    }
    const QString location = navigator->location();
    if (navigator->isDialogOpen()) {
        navigator->closeAllDialogs();
        return true;
    }
    if (isHomeLocation(location)) {
        ScaffoldKey& frame = m_services.mainScaffoldKey();
        if (frame.isDrawerOpen()) {
            frame.closeDrawer();
            return true;
        }
        const auto now = m_clock.elapsed();
        // Example: a press at 10000 ms stores 10000 and shows the toast. A press at 11200 ms comes
        // 1200 ms later and exits. A press at 11600 ms instead comes 1600 ms later, so it stores
        // 11600 and shows the toast again.
        if (!m_firstPress || now - *m_firstPress > std::chrono::milliseconds(1500)) {
            m_firstPress = now;
            aa();
            return true;
        }
        orvanta::utils::printDiagnostic(
            QStringLiteral(" 🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶 Exit"));
        if (const auto& exit = m_seams.exitApplication) {
            exit();
        }
        return true;
    }
    // Any location containing course_content counts, whatever comes before or after it.
    if (location.contains(QLatin1String("course_content"))) {
        ScaffoldKey& frame = m_services.courseContentScaffoldKey();
        if (frame.isDrawerOpen()) {
            frame.closeDrawer();
        } else if (const auto& dialog = m_seams.exitCourseContentDialog) {
            dialog();
        }
        return true;
    }
    navigator->back();
    return true;
}

bool backAction() {
    return app_services::AppServices::instance().backNavigation().backAction();
}

void aa() {
    app_services::AppServices::instance().backNavigation().aa();
}

} // namespace orvanta::routes

orvanta::routes::BackNavigation& app_services::AppServices::backNavigation() {
    if (!m_backNavigation) {
        m_backNavigation = std::make_shared<orvanta::routes::BackNavigation>(*this);
    }
    return *m_backNavigation;
}
