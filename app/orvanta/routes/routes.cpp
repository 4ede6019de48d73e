#include "orvanta/routes/routes.h"

#include <QUrl>

namespace orvanta::routes {

QString Routes::courseContentById(const QVariant& id) {
    // Percent-encoding keeps a "/" in the value from changing which route opens; the router decodes it.
    return QStringLiteral("/course_content/") + QString::fromUtf8(QUrl::toPercentEncoding(id.toString()));
}

QString Routes::packageDetailsById(qint64 id) {
    return QStringLiteral("/main/package_details/") + QString::number(id);
}

QString Routes::proformaInvoiceById(qint64 id, bool isInstallment) {
    return QStringLiteral("/main/proforma_invoice/%1/%2")
        .arg(id)
        .arg(isInstallment ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace orvanta::routes
