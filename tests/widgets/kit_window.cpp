/*
 * Installs the widget kit on the test window's engine and loads QML bodies under the kit's
 * imports.
 */
#include "kit_window.h"

#include "zentrel_widgets/widget_kit.h"

using namespace zentrel_widgets;

KitWindow::KitWindow() {
    m_cache = zentrel_widgets::installWidgetKit(*m_window.engine(), QStringLiteral(LUMORA_ASSETS_DIR),
                                                m_documents.path());
}

bool KitWindow::load(const QByteArray& body, int width, int height) {
    // The four import lines go before every body, so a test body can use the kit's types without
    // imports of its own.
    return m_window.load("import QtQuick.Controls.Material\n"
                         "import Zentrel.Widgets\n"
                         "import Zentrel.Snakebar\n"
                         "import Responsive.Tools\n",
                         body, width, height);
}
