#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace zentrel_widgets {

// One stroked arc, the drawing of the kit's spinners. Angles in degrees, clockwise from twelve o'clock.
class KitArc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(qreal strokeWidth MEMBER m_strokeWidth NOTIFY changed)
    Q_PROPERTY(qreal startAngle MEMBER m_startAngle NOTIFY changed)
    Q_PROPERTY(qreal spanAngle MEMBER m_spanAngle NOTIFY changed)
public:
    explicit KitArc(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QColor m_color = Qt::black;
    qreal m_strokeWidth = 2;
    qreal m_startAngle = 0;
    qreal m_spanAngle = 270;
};

} // namespace zentrel_widgets
