/*
 * Backs the profile page's QML singleton with fixed texts, size rules keyed on window width, and
 * the birth date picker. pickBirthDate looks up the router's dialog host and the application
 * clock. It then starts a coroutine that shows the Persian picker and writes the chosen day to the
 * profile cubit. The call itself returns without waiting for the picker.
 */
#include "orvanta/screens/profile/profile_presentation.h"

#include "app_services/app_services.h"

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

// The cubit is held through a QPointer so that, if it is destroyed while the picker is open, the
// result is dropped instead of being written to a deleted object.
QCoro::Task<> pickAndSet(QPointer<ProfileCubit> cubit, zentrel_widgets::DialogHost* host, QDate today) {
    const auto& birthDate = cubit->state().birthDate;
    // An absent or invalid birth date opens the picker on today's date.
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
    // JavaScript ownership hands the singleton's lifetime to the QML engine.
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
    return zentrel_widgets::AppAssets::image(QStringLiteral("picker_upload_icon.png")).toString();
}

qreal ProfilePresentation::fieldWidth(qreal windowWidth, qreal available) {
    // Dividing by 2.1 leaves room for a gap: with 630 available, each field is 300 wide.
    return responsive_tools::ResponsiveExtension::isScreenSizeSmall(windowWidth) ? available
                                                                                 : available / 2.1;
}

int ProfilePresentation::fieldsPerRow(qreal windowWidth) {
    return responsive_tools::ResponsiveExtension::isScreenSizeSmall(windowWidth) ? 1 : 2;
}

qreal ProfilePresentation::rowSpacing(qreal windowWidth, qreal available) {
    // The gap is whatever two fields leave: 630 minus twice 300 gives 30. A small window's single
    // field needs no gap.
    return responsive_tools::ResponsiveExtension::isScreenSizeSmall(windowWidth)
               ? 0
               : available - 2 * fieldWidth(windowWidth, available);
}

qreal ProfilePresentation::labelWidth(qreal windowWidth) {
    return responsive_tools::ResponsiveExtension::getValueForScreenType(windowWidth, 82.0, 70.0, 64.0);
}

qreal ProfilePresentation::imageFrameHeight(qreal windowWidth) {
    return responsive_tools::ResponsiveExtension::getValueForScreenType(windowWidth, 240.0, 220.0, 170.0);
}

QColor ProfilePresentation::imageFrameColor(bool hasError) {
    return hasError ? QColor(0xFFE8505B) : QColor(0xFFD7D7D7);
}

qreal ProfilePresentation::sideInset(qreal windowWidth) {
    return responsive_tools::ResponsiveSizes::mainScreenInset(windowWidth);
}

QDate ProfilePresentation::firstBirthDate() {
    return orvanta::utils::jalaliToDate(1320, 1, 1);
}

QDate ProfilePresentation::lastBirthDate() {
    return orvanta::utils::jalaliToDate(1500, 12, 29);
}

zentrel_widgets::DialogHost* ProfilePresentation::dialogHost() const {
    orvanta::routes::Router* router = app_services::AppServices::instance().router();
    // With no router there is nowhere to show the dialog, so null comes back and pickBirthDate
    // does nothing.
    return router ? &router->dialogs() : nullptr;
}

zentrel_network::Clock& ProfilePresentation::clock() const {
    return app_services::AppServices::instance().clock();
}

void ProfilePresentation::pickBirthDate(ProfileCubit* cubit) {
    zentrel_widgets::DialogHost* host = dialogHost();
    if (!cubit || !host) {
        return;
    }
    // The task is not awaited: it runs until the picker opens, and the rest of pickAndSet resumes
    // when the picker closes.
    pickAndSet(cubit, host, clock().now().date());
}

} // namespace orvanta::screens::profile
