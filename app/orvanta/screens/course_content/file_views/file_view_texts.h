#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::course_content::file_views {

// The file views' texts, pictures and spacing.
class FileViewTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString downloadText READ downloadText CONSTANT)
    Q_PROPERTY(QString comingSoonText READ comingSoonText CONSTANT)
    Q_PROPERTY(QUrl downloadFilePicture READ downloadFilePicture CONSTANT)
    Q_PROPERTY(QUrl downloadIconPicture READ downloadIconPicture CONSTANT)
    Q_PROPERTY(QUrl comingSoonPicture READ comingSoonPicture CONSTANT)
    // The empty space at the end of a view, as a share of the window's height.
    Q_PROPERTY(double endSpaceShare READ endSpaceShare CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QString downloadText() { return QStringLiteral("دانلود فایل"); }
    [[nodiscard]] static QString comingSoonText() { return QStringLiteral("به زودی محتوا بارگذاری میگردد."); }
    [[nodiscard]] static QUrl downloadFilePicture();
    [[nodiscard]] static QUrl downloadIconPicture();
    [[nodiscard]] static QUrl comingSoonPicture();
    [[nodiscard]] static double endSpaceShare() { return 0.2; }
};

} // namespace orvanta::screens::course_content::file_views
