/*
 * Backs the HtmlText singleton. It converts 15.75 px to points using the primary screen's vertical
 * logical DPI, wraps sanitised HTML in one right-to-left block, and hands link taps to the browser
 * helper.
 */
#include "orvanta/screens/course_content/file_views/html_text.h"

#include "orvanta/utils/html_sanitizer.h"
#include "orvanta/utils/open_default_browser.h"

#include <QGuiApplication>
#include <QScreen>

namespace orvanta::screens::course_content::file_views {

double HtmlText::fontPointSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, or a DPI of zero or less, 96 is used, so 15.75 px gives 15.75 × 72 /
    // 96 = 11.8125 pt.
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return fontPixelSize * 72.0 / (dpi > 0 ? dpi : 96.0);
}

QString HtmlText::richText(const QString& html) {
    const QString safe = utils::sanitizeHtml(html);
    // When the sanitiser leaves nothing, the result is the empty text, not an empty right-to-left
    // block.
    if (safe.isEmpty()) {
        return {};
    }
    // The sanitiser's output is well formed, so nothing in it can close this block.
    return QStringLiteral("<div dir=\"rtl\" align=\"right\">") + safe + QStringLiteral("</div>");
}

void HtmlText::openLink(const QString& address) {
    utils::openDefaultBrowser(address);
}

} // namespace orvanta::screens::course_content::file_views
