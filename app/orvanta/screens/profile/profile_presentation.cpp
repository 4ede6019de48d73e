#include "profile_presentation.h"

#include "orvanta/cubits/profile/profile_cubit.h"
#include "orvanta/routes/router.h"
#include "orvanta/utils/jalali_calendar.h"
#include "orvanta/widgets/persian_date_picker/persian_date_picker.h"
#include "responsive_tools/responsive_extension.h"
#include "responsive_tools/responsive_sizes.h"
#include "zentrel_network/clock.h"
#include "zentrel_widgets/app_assets.h"

#include <QJSEngine>
#include <QPointer>

namespace orvanta::screens::profile {

namespace {

using orvanta::cubits::profile::ProfileCubit;

QCoro::Task<> pickAndSet(QPointer<ProfileCubit> cubit, orvanta::DialogHost* host, QDate today) {
    const auto& birthDate = cubit->state().birthDate;
    const QDate initial = birthDate && birthDate->isValid() ? birthDate->date() : today;
    const std::optional<QDate> picked = co_await orvanta::widgets::persian_date_picker::showPersianDatePicker(
        *host, initial, ProfilePresentation::firstBirthDate(), ProfilePresentation::lastBirthDate(), today);
    if (picked && cubit) {
        // The start of the day, which exists also where the clocks jump at midnight.
        cubit->setBirthDay(picked->startOfDay());
    }
}

} // namespace

ProfilePresentation::ProfilePresentation(QObject* parent)
    : QObject(parent) {}

ProfilePresentation* ProfilePresentation::create(QQmlEngine*, QJSEngine* engine) {
    auto* presentation = new ProfilePresentation;
    QJSEngine::setObjectOwnership(presentation, QJSEngine::JavaScriptOwnership);
    Q_UNUSED(engine)
    return presentation;
}

QString ProfilePresentation::confirmDialogText() {
    return QStringLiteral(
        "مدرک شما بر اساس آخرین اطلاعات ثبت شده توسط شما صادر و ارسال میگردد و ویرایش اطلاعات "
        "پس از صدور مدرک اعمال نمیگردد، لطفاً در صحت ورود اطلاعات خود نهایت دقت را داشته "
        "باشید.");
}

QString ProfilePresentation::pickerIcon() {
    return AppAssets::image(QStringLiteral("picker_upload_icon.png")).toString();
}

qreal ProfilePresentation::fieldWidth(qreal windowWidth, qreal available) {
    return ResponsiveExtension::isScreenSizeSmall(windowWidth) ? available : available / 2.1;
}

int ProfilePresentation::fieldsPerRow(qreal windowWidth) {
    return ResponsiveExtension::isScreenSizeSmall(windowWidth) ? 1 : 2;
}

qreal ProfilePresentation::rowSpacing(qreal windowWidth, qreal available) {
    return ResponsiveExtension::isScreenSizeSmall(windowWidth)
               ? 0
               : available - 2 * fieldWidth(windowWidth, available);
}

qreal ProfilePresentation::labelWidth(qreal windowWidth) {
    return ResponsiveExtension::getValueForScreenType(windowWidth, 82.0, 70.0, 64.0);
}

qreal ProfilePresentation::imageFrameHeight(qreal windowWidth) {
    return ResponsiveExtension::getValueForScreenType(windowWidth, 240.0, 220.0, 170.0);
}

QColor ProfilePresentation::imageFrameColor(bool hasError) {
    return hasError ? QColor(0xFFE8505B) : QColor(0xFFD7D7D7);
}

qreal ProfilePresentation::sideInset(qreal windowWidth) {
    return ResponsiveSizes::mainScreenInset(windowWidth);
}

QDate ProfilePresentation::firstBirthDate() {
    return orvanta::jalaliToDate(1320, 1, 1);
}

QDate ProfilePresentation::lastBirthDate() {
    return orvanta::jalaliToDate(1500, 12, 29);
}

orvanta::DialogHost* ProfilePresentation::dialogHost() const {
    orvanta::Router* router = orvanta::Router::appRouter();
    return router ? &router->dialogs() : nullptr;
}

zentrel::Clock& ProfilePresentation::clock() const {
    return zentrel::Clock::app();
}

void ProfilePresentation::pickBirthDate(ProfileCubit* cubit) {
    orvanta::DialogHost* host = dialogHost();
    if (!cubit || !host) {
        return;
    }
    pickAndSet(cubit, host, clock().now().date());
}

} // namespace orvanta::screens::profile
