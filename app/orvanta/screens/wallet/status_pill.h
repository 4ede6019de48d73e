#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::wallet {

// What a status label shows: its text and its two colours (transparent for an unknown status).
struct StatusPill {
    Q_GADGET
    QML_VALUE_TYPE(statusPill)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QColor textColor MEMBER textColor CONSTANT)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor CONSTANT)

public:
    QString text;
    QColor textColor = Qt::transparent;
    QColor backgroundColor = Qt::transparent;

    [[nodiscard]] static StatusPill of(QString text, QRgb textColor, QRgb backgroundColor) {
        return {std::move(text), QColor::fromRgba(textColor), QColor::fromRgba(backgroundColor)};
    }
    friend bool operator==(const StatusPill&, const StatusPill&) = default;
};

} // namespace orvanta::screens::wallet
