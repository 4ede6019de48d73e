#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::course_content {

// How a file row of the session list is marked: its background, and the line along its start edge.
struct RowMark {
    Q_GADGET
    QML_VALUE_TYPE(rowMark)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(int lineWidth MEMBER lineWidth CONSTANT)
    Q_PROPERTY(QColor lineColor MEMBER lineColor CONSTANT)

public:
    QColor background;
    int lineWidth = 0;
    QColor lineColor;

    friend bool operator==(const RowMark&, const RowMark&) = default;
};

// The session list's look: its dark panel and the marks of its rows.
class SessionListLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor panel READ panel CONSTANT)
    // How long a row takes to change its mark, and a tile its arrow, in milliseconds.
    Q_PROPERTY(int markChangeMs READ markChangeMs CONSTANT)
    Q_PROPERTY(int arrowTurnMs READ arrowTurnMs CONSTANT)
    // The floating menu button's icon change and the scroll to an expanded session, in milliseconds.
    Q_PROPERTY(int menuIconMs READ menuIconMs CONSTANT)
    Q_PROPERTY(int scrollMs READ scrollMs CONSTANT)
    // The empty space after the last session.
    Q_PROPERTY(double endSpace READ endSpace CONSTANT)
    // A tile's header and a file row.
    Q_PROPERTY(double headerHeight READ headerHeight CONSTANT)
    Q_PROPERTY(double rowHeight READ rowHeight CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QColor panel() { return QColor::fromRgba(0xFF2D343E); }
    [[nodiscard]] static int markChangeMs() { return 100; }
    [[nodiscard]] static int arrowTurnMs() { return 200; }
    [[nodiscard]] static int menuIconMs() { return 400; }
    [[nodiscard]] static int scrollMs() { return 1000; }
    [[nodiscard]] static double endSpace() { return 200; }
    [[nodiscard]] static double headerHeight() { return 64; }
    [[nodiscard]] static double rowHeight() { return 56; }
    // A tile's height: its header, its rows while it is expanded, and the line below it. Known as soon
    // as the tile expands, so the list can bring the tile to the top right away.
    Q_INVOKABLE static double tileHeight(bool expanded, int rows) {
        return headerHeight() + (expanded ? rows * rowHeight() : 0) + 1;
    }

    // Selected: black with a 6 px line of the primary colour; hovered and not selected: black with a 5 px
    // blue line; otherwise the panel's colour and no line.
    Q_INVOKABLE static orvanta::screens::course_content::RowMark rowMark(bool selected, bool hovered);
    // The tile arrow's turn in degrees: half a turn back while the tile is expanded.
    Q_INVOKABLE static double arrowRotation(bool expanded) { return expanded ? -180 : 0; }
};

} // namespace orvanta::screens::course_content
