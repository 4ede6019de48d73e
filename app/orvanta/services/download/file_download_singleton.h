#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvanta::services::download {

// The file download for the views, started without waiting.
class FileDownloadSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FileDownload)
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static void download(const QString& address, const QString& fileName);
};

} // namespace orvanta::services::download
