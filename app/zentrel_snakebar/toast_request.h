#pragma once

#include <QColor>
#include <QMarginsF>
#include <QString>

#include <chrono>

namespace zentrel_snakebar {

// Everything one toast needs. A small window (width 700 or less) shows it at the bottom centre with
// `smallMargins`; a wider one at the bottom right with `wideMargins`.
struct ToastRequest {
    enum class Kind { error, success, info };
    enum class Look { minimal, flat };

    QString message;
    Kind kind = Kind::info;
    Look look = Look::minimal;
    QColor accent;
    std::chrono::milliseconds life{5000};
    bool progressBar = true;
    qreal textPixelSize = 15;
    QMarginsF smallMargins{8, 0, 8, 24};
    QMarginsF wideMargins{0, 0, 64, 24};
};

} // namespace zentrel_snakebar
