#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::main {

// The fixed content of the my-courses page, which no data feeds: its title and nine copies of one
// sample card.
class MyCoursesSample : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString pageTitle READ pageTitle CONSTANT)
    Q_PROPERTY(int cardCount READ cardCount CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QString teacher READ teacher CONSTANT)
    Q_PROPERTY(QString startDate READ startDate CONSTANT)
    // The picture, drawn locally: "assets/images/<picture>".
    Q_PROPERTY(QString picture READ picture CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QString pageTitle() { return QStringLiteral("دوره های من"); }
    [[nodiscard]] static int cardCount() { return 9; }
    [[nodiscard]] static QString title() {
        return QStringLiteral("کارگاه مجازی الزامات و اصول حاکم بر تنظیم  قراردادهای فرانچایز و لیسانس");
    }
    [[nodiscard]] static QString subtitle() { return QStringLiteral("درس از دوره های جامع لورم ایپسوم"); }
    [[nodiscard]] static QString teacher() { return QStringLiteral("مدرس: لورم ایپسوم"); }
    [[nodiscard]] static QString startDate() { return QStringLiteral("شروع دوره ۱۴۰۲/۵/۷"); }
    [[nodiscard]] static QString picture() { return QStringLiteral("my_courses_sample.png"); }
};

} // namespace orvanta::screens::main
