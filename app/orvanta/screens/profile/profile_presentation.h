#pragma once

#include "orvanta/cubits/profile/profile_cubit.h"

#include <QColor>
#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace zentrel_widgets {
class DialogHost;
}
namespace zentrel_network {
class Clock;
}

namespace orvanta::screens::profile {

// What the profile page shows besides the state: its texts, colours and sizes by window width, and the
// birth date's picker. The views only bind to it.
class ProfilePresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString pageTitle READ pageTitle CONSTANT)
    Q_PROPERTY(QString personalSection READ personalSection CONSTANT)
    Q_PROPERTY(QString postalSection READ postalSection CONSTANT)
    Q_PROPERTY(QString nationalCardSection READ nationalCardSection CONSTANT)
    Q_PROPERTY(QString namePersianLabel READ namePersianLabel CONSTANT)
    Q_PROPERTY(QString lastNamePersianLabel READ lastNamePersianLabel CONSTANT)
    Q_PROPERTY(QString nameEnglishLabel READ nameEnglishLabel CONSTANT)
    Q_PROPERTY(QString lastNameEnglishLabel READ lastNameEnglishLabel CONSTANT)
    Q_PROPERTY(QString telephoneLabel READ telephoneLabel CONSTANT)
    Q_PROPERTY(QString nationalCodeLabel READ nationalCodeLabel CONSTANT)
    Q_PROPERTY(QString birthDateLabel READ birthDateLabel CONSTANT)
    Q_PROPERTY(QString fatherNameLabel READ fatherNameLabel CONSTANT)
    Q_PROPERTY(QString jobLabel READ jobLabel CONSTANT)
    Q_PROPERTY(QString fieldOfStudyLabel READ fieldOfStudyLabel CONSTANT)
    Q_PROPERTY(QString emailLabel READ emailLabel CONSTANT)
    Q_PROPERTY(QString provinceLabel READ provinceLabel CONSTANT)
    Q_PROPERTY(QString cityLabel READ cityLabel CONSTANT)
    Q_PROPERTY(QString addressLabel READ addressLabel CONSTANT)
    Q_PROPERTY(QString postalCodeLabel READ postalCodeLabel CONSTANT)
    Q_PROPERTY(QString submitText READ submitText CONSTANT)
    Q_PROPERTY(QString editText READ editText CONSTANT)
    Q_PROPERTY(QString confirmDialogText READ confirmDialogText CONSTANT)
    Q_PROPERTY(QString pickerIcon READ pickerIcon CONSTANT)
    Q_PROPERTY(QColor labelColor READ labelColor CONSTANT)
    Q_PROPERTY(QColor dividerLineColor READ dividerLineColor CONSTANT)
    Q_PROPERTY(qreal textFieldHeight READ textFieldHeight CONSTANT)
    Q_PROPERTY(qreal bottomSpace READ bottomSpace CONSTANT)
    Q_PROPERTY(qreal confirmDialogWidth READ confirmDialogWidth CONSTANT)

public:
    explicit ProfilePresentation(QObject* parent = nullptr);

    static ProfilePresentation* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] static QString pageTitle() { return QStringLiteral("اطلاعات کاربری"); }
    [[nodiscard]] static QString personalSection() { return QStringLiteral("مشخصات فردی"); }
    [[nodiscard]] static QString postalSection() { return QStringLiteral("اطلاعات پستی"); }
    [[nodiscard]] static QString nationalCardSection() { return QStringLiteral("تصویر کارت ملی"); }
    [[nodiscard]] static QString namePersianLabel() { return QStringLiteral("نام"); }
    [[nodiscard]] static QString lastNamePersianLabel() { return QStringLiteral("نام خانوداگی"); }
    [[nodiscard]] static QString nameEnglishLabel() { return QStringLiteral("Name"); }
    [[nodiscard]] static QString lastNameEnglishLabel() { return QStringLiteral("Last Name"); }
    [[nodiscard]] static QString telephoneLabel() { return QStringLiteral("تلفن ثابت"); }
    [[nodiscard]] static QString nationalCodeLabel() { return QStringLiteral("کد ملی"); }
    [[nodiscard]] static QString birthDateLabel() { return QStringLiteral("تاریخ تولد"); }
    [[nodiscard]] static QString fatherNameLabel() { return QStringLiteral("نام پدر"); }
    [[nodiscard]] static QString jobLabel() { return QStringLiteral("شغل"); }
    [[nodiscard]] static QString fieldOfStudyLabel() { return QStringLiteral("رشته تحصیلی"); }
    [[nodiscard]] static QString emailLabel() { return QStringLiteral("ایمیل"); }
    [[nodiscard]] static QString provinceLabel() { return QStringLiteral("استان"); }
    [[nodiscard]] static QString cityLabel() { return QStringLiteral("شهر"); }
    [[nodiscard]] static QString addressLabel() { return QStringLiteral("آدرس"); }
    [[nodiscard]] static QString postalCodeLabel() { return QStringLiteral("کد پستی"); }
    [[nodiscard]] static QString submitText() { return QStringLiteral("ثبت"); }
    [[nodiscard]] static QString editText() { return QStringLiteral("ویرایش"); }
    [[nodiscard]] static QString confirmDialogText();
    // The picture inside the image frame while no image on record shows.
    [[nodiscard]] static QString pickerIcon();
    [[nodiscard]] static QColor labelColor() { return QColor(0xFF9E9E9E); }
    [[nodiscard]] static QColor dividerLineColor() { return QColor(0xFFE0E0E0); }
    [[nodiscard]] static qreal textFieldHeight() { return 38; }
    [[nodiscard]] static qreal bottomSpace() { return 200; }
    [[nodiscard]] static qreal confirmDialogWidth() { return 400; }

    // A field takes the whole width on small windows and a little under half of it otherwise, so the
    // wrapping rows hold one or two.
    Q_INVOKABLE static qreal fieldWidth(qreal windowWidth, qreal available);
    // One field a row on small windows, two otherwise.
    Q_INVOKABLE static int fieldsPerRow(qreal windowWidth);
    // The gap between the two fields of a row, which puts them at its two ends.
    Q_INVOKABLE static qreal rowSpacing(qreal windowWidth, qreal available);
    Q_INVOKABLE static qreal labelWidth(qreal windowWidth);
    Q_INVOKABLE static qreal imageFrameHeight(qreal windowWidth);
    // The dashed frame's colour: the error border colour while the image has a message.
    Q_INVOKABLE static QColor imageFrameColor(bool hasError);
    // The page's side inset.
    Q_INVOKABLE static qreal sideInset(qreal windowWidth);

    // The picker's range: 1320/1/1 to 1500/12/29 of the Jalali calendar.
    [[nodiscard]] static QDate firstBirthDate();
    [[nodiscard]] static QDate lastBirthDate();

    // Opens the Persian-calendar picker on the birth date (today when there is none) and hands the day
    // picked to the holder; closing it without a day changes nothing. Returns at once.
    Q_INVOKABLE void pickBirthDate(orvanta::cubits::profile::ProfileCubit* cubit);

private:
    [[nodiscard]] zentrel_widgets::DialogHost* dialogHost() const;
    [[nodiscard]] zentrel_network::Clock& clock() const;
};

} // namespace orvanta::screens::profile
