/*
 * Persian strings for the course content screen's dialogs and app bar. Only the greeting reads the
 * application's flavour, at call time, and only the exit dialog's width depends on the window.
 */
#include "orvanta/screens/course_content/course_content_texts.h"

#include "app_services/app_services.h"
#include "responsive_tools/responsive_extension.h"
#include "zentrel_widgets/flavors_config.h"

namespace orvanta::screens::course_content {

QString CourseContentTexts::exitQuestion() {
    return QStringLiteral("قصد خروج از این درس را دارید ؟");
}

QString CourseContentTexts::stayText() {
    return QStringLiteral("خیر");
}

QString CourseContentTexts::leaveText() {
    return QStringLiteral("خارج می شوم");
}

QString CourseContentTexts::approveGreeting() {
    // With no flavour, or a flavour without appNamePersian, the name part is empty and the
    // greeting ends with its trailing space.
    const app_services::AppServices& services = app_services::AppServices::instance();
    const QString name =
        services.hasFlavour()
            ? services.flavour().getString(zentrel_widgets::Keys::appNamePersian).value_or(QString())
            : QString();
    return QStringLiteral("دانش پذیر عزیز ") + name;
}

QString CourseContentTexts::approveUpdating() {
    // Three literals joined so that only the middle phrase carries the font markup. The view must
    // render the result as styled text, or the tags show as plain text.
    return QStringLiteral("این دوره توسط تیم آموزش ") +
           QStringLiteral("<font color=\"#F44336\"><b>در حال بروزرسانی </b></font>") +
           QStringLiteral("می باشد");
}

QString CourseContentTexts::approveAvailableSoon() {
    return QStringLiteral("تا ۲۴ ساعت آینده دوره در دسترس قرار خواهد گرفت");
}

QString CourseContentTexts::approveThanks() {
    // A no-break space keeps "می" with its verb.
    return QStringLiteral("از اینگه صبوری می\u00A0نمایید سپاسگزاریم");
}

QString CourseContentTexts::backText() {
    return QStringLiteral("بازگشت");
}

QString CourseContentTexts::notPayedInstallmentText() {
    return QStringLiteral("با احترام دسترسی به دوره به دلیل عدم پرداخت قسط محدود شده است.");
}

QString CourseContentTexts::paymentDetailsText() {
    return QStringLiteral("جزئیات پرداخت");
}

QString CourseContentTexts::nothingText() {
    return QStringLiteral("به زودی");
}

QString CourseContentTexts::showMenuLabel() {
    return QStringLiteral("Show menu");
}

double CourseContentTexts::exitDialogWidth(double width) {
    // The three sizes go to the responsive helper in large, medium and small order, and the helper
    // picks one from the window width.
    return responsive_tools::ResponsiveExtension::getValueForScreenType(width, 380.0, 340.0, 300.0);
}

} // namespace orvanta::screens::course_content
