/*
 * Grabs what a Quick window shows and writes it as <name>.png under the screenshot folder, created
 * first; a null window, a failed grab or a failed save gives an empty path.
 */
#include "screenshot.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>

namespace testing_support {

QString saveScreenshot(QQuickWindow* window, const QString& name) {
    if (!window) {
        return {};
    }
    const QImage image = window->grabWindow();
    if (image.isNull()) {
        return {};
    }
    QDir().mkpath(QStringLiteral(LUMORA_SCREENSHOT_DIR));
    const QString path = QDir(QStringLiteral(LUMORA_SCREENSHOT_DIR)).filePath(name + QStringLiteral(".png"));
    return image.save(path) ? path : QString();
}

} // namespace testing_support
