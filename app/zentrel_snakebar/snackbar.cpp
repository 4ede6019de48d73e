/*
 * Turns an error or success message into a ToastRequest and hands it to the application's
 * ToastCenter. Both public calls go through showSnackBar, which sets every field itself: only the
 * kind and the accent colour depend on the style.
 */
#include "zentrel_snakebar/snackbar.h"

#include "app_services/app_services.h"

#include "zentrel_snakebar/toast_center.h"

#include "zentrel_widgets/kit_colors.h"

namespace zentrel_snakebar {

void Snackbar::showError(const QString& message) {
    showSnackBar(message, SnackBarStyles::error);
}

void Snackbar::showSuccess(const QString& message) {
    showSnackBar(message, SnackBarStyles::success);
}

void Snackbar::showSnackBar(const QString& message, SnackBarStyles style) {
    ToastRequest request;
    request.message = message;
    request.look = ToastRequest::Look::minimal;
    request.life = std::chrono::seconds(5);
    request.progressBar = true;
    request.textPixelSize = 15;
    request.smallMargins = {8, 0, 8, 24};
    request.wideMargins = {0, 0, 64, 24};
    // Any style other than error takes the success branch, so kind and accent always come as a
    // matching pair.
    if (style == SnackBarStyles::error) {
        request.kind = ToastRequest::Kind::error;
        request.accent = QColor::fromRgba(zentrel_widgets::kit_colors::errorBorder);
    } else {
        request.kind = ToastRequest::Kind::success;
        request.accent = QColor::fromRgba(zentrel_widgets::kit_colors::primary);
    }
    app_services::AppServices::instance().toasts().show(request);
}

} // namespace zentrel_snakebar
