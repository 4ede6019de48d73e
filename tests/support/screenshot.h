#pragma once

#include <QString>

class QQuickWindow;

namespace testing_support {

// Saves what `window` shows as <build>/test-artifacts/screenshots/<name>.png and gives the path
// (empty when nothing could be grabbed).
QString saveScreenshot(QQuickWindow* window, const QString& name);

} // namespace testing_support
