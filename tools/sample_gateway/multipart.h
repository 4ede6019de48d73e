#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace sample_gateway {

// One part of a multipart/form-data body.
struct FormPart {
    QByteArray name;
    std::optional<QString> fileName;
    QByteArray contentType;
    QByteArray content;
};

// The parts of a multipart/form-data body, or nothing when the body is not one.
std::optional<QList<FormPart>> parseMultipart(const QByteArray& contentType, const QByteArray& body);

} // namespace sample_gateway
