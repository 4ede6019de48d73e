#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace orvanta::routes {

// The paths of the routes that take values, shared by every page that navigates.
class Routes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static inline const QString root = QStringLiteral("/");
    static inline const QString splash = QStringLiteral("/splash");
    static inline const QString login = QStringLiteral("/login");
    static inline const QString main = QStringLiteral("/main");
    static inline const QString dashboard = QStringLiteral("/main/dashboard");
    static inline const QString myCourses = QStringLiteral("/main/my_courses");
    static inline const QString completedCourses = QStringLiteral("/main/completed_courses");
    static inline const QString wallet = QStringLiteral("/main/wallet");
    static inline const QString proformaInvoice = QStringLiteral("/main/proforma_invoice/:id/:isInstallment");
    static inline const QString packageDetails = QStringLiteral("/main/package_details/:package_id");
    static inline const QString profile = QStringLiteral("/main/profile");
    static inline const QString purchaseInvoice = QStringLiteral("/purchase_invoice");
    static inline const QString courseContent = QStringLiteral("/course_content/:course_content_id");

    // "/course_content/" and the text form of `id` (kept as one path segment).
    Q_INVOKABLE static QString courseContentById(const QVariant& id);
    // "/main/package_details/" and `id` in decimal.
    Q_INVOKABLE static QString packageDetailsById(qint64 id);
    // "/main/proforma_invoice/", `id` in decimal, "/" and "true" or "false".
    Q_INVOKABLE static QString proformaInvoiceById(qint64 id, bool isInstallment);
};

} // namespace orvanta::routes
