#pragma once

#include "orvanta/models/dashboard_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::main {

// What a package card shows and where its one button leads.
struct PackageCard {
    Q_GADGET
    QML_VALUE_TYPE(packageCard)
    // "مشاهده بسته" opens `target`; a package without an id opens nothing and its button is inert.
    Q_PROPERTY(bool opens MEMBER opens CONSTANT)
    Q_PROPERTY(QString target MEMBER target CONSTANT)
    Q_PROPERTY(QString buttonText MEMBER buttonText CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString image MEMBER image CONSTANT)
    Q_PROPERTY(QString facultyName MEMBER facultyName CONSTANT)
    Q_PROPERTY(QString facultyIcon MEMBER facultyIcon CONSTANT)

public:
    bool opens = false;
    QString target;
    QString buttonText;
    QString title;
    QString description;
    QString image;
    QString facultyName;
    QString facultyIcon;

    [[nodiscard]] static PackageCard fromPackage(const orvanta::models::Package& package);

    friend bool operator==(const PackageCard&, const PackageCard&) = default;
};

} // namespace orvanta::screens::main
