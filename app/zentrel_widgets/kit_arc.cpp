/*
 * Paints one stroked arc inside the item's box and repaints whenever any property changes, through
 * the shared changed signal.
 */
#include "zentrel_widgets/kit_arc.h"

#include <QPainter>

namespace zentrel_widgets {

KitArc::KitArc(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &KitArc::changed, this, [this] { update(); });
}

void KitArc::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, m_strokeWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter->setPen(pen);
    // A pen straddles its path, so shrinking the box by half the stroke on every side keeps the
    // line inside the item; for example, stroke 2 on a 40×40 item draws in (1,1,38,38). The
    // defaults, start 0 and span 270, become 1440 and -4320, a clockwise three-quarter arc from
    // twelve o'clock.
    const qreal inset = m_strokeWidth / 2;
    const QRectF box = QRectF(0, 0, width(), height()).adjusted(inset, inset, -inset, -inset);
    // QPainter counts sixteenths of a degree, anticlockwise from three o'clock.
    painter->drawArc(box, int((90 - m_startAngle) * 16), int(-m_spanAngle * 16));
}

} // namespace zentrel_widgets
