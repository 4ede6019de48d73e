/*
 * Supplies the sign-in and captcha QML views with fixed Persian texts, colours and the rules of
 * the code field, all as static functions that hold no state. The app name is read from the
 * application's flavour. The code length comes from RegisterBloc and the image failure text from
 * CaptchaState, so the field, the holder and the captcha state agree.
 */
#include "zentrel_authentication_fast_responsive/sign_in_presentation.h"

#include "app_services/app_services.h"

#include "zentrel_authentication_fast_responsive/captcha_state.h"
#include "zentrel_authentication_fast_responsive/register_bloc.h"

#include "zentrel_widgets/flavors_config.h"
#include "zentrel_widgets/kit_colors.h"
#include "zentrel_widgets/persian_number_convertor_input_formatter.h"

namespace zentrel_authentication_fast_responsive {

QString SignInPresentation::welcomePrefix() {
    return QStringLiteral("به ");
}

QString SignInPresentation::appNamePersian() {
    const app_services::AppServices& services = app_services::AppServices::instance();
    // Before a flavour is set this returns empty rather than reading one. A flavour without the
    // key also gives empty.
    if (!services.hasFlavour()) {
        return {};
    }
    return services.flavour().getString(zentrel_widgets::Keys::appNamePersian).value_or(QString());
}

QString SignInPresentation::welcomeSuffix() {
    // The spaces belong to the texts: the view joins prefix, app name and suffix with nothing
    // between them.
    return QStringLiteral(" خوش آمدید");
}

QString SignInPresentation::description() {
    return QStringLiteral("جهت دریافت کد فعال سازی، شماره موبایل خود را وارد نمایید");
}

QString SignInPresentation::phoneNumberLabel() {
    return QStringLiteral("شماره موبایل");
}

QString SignInPresentation::registerButtonText() {
    return QStringLiteral("ورود  /  ثبت نام");
}

QString SignInPresentation::codeNote() {
    return QStringLiteral("کد فعال سازی برای شما پیامک شد. کد فعال سازی را وارد نمایید");
}

QString SignInPresentation::resendText() {
    return QStringLiteral("ارسال مجدد");
}

QString SignInPresentation::verifyText() {
    return QStringLiteral("تایید");
}

QString SignInPresentation::backText() {
    return QStringLiteral("بازگشت");
}

QString SignInPresentation::captchaInstruction() {
    return QStringLiteral("لطفاً کد امنیتی بالا را در کادر زیر وارد نمایید.");
}

QString SignInPresentation::captchaLabel() {
    return QStringLiteral("کد امنیتی");
}

QString SignInPresentation::captchaImageFailure() {
    // This is the same text CaptchaState uses, so the view's message and the state's stay
    // identical.
    return CaptchaState::imageFailureText;
}

QColor SignInPresentation::primary() {
    return QColor::fromRgba(zentrel_widgets::kit_colors::primary);
}

QColor SignInPresentation::textColor() {
    return QColor::fromRgba(zentrel_widgets::kit_colors::text);
}

QColor SignInPresentation::errorAccent() {
    return QColor::fromRgba(0xFFFF5252);
}

QColor SignInPresentation::resendDisabled() {
    return QColor::fromRgba(0xFF9E9E9E);
}

QColor SignInPresentation::refreshBorder() {
    return QColor::fromRgba(0xFFE0E0E0);
}

QColor SignInPresentation::gradientTop() {
    return QColor::fromRgba(0xFF26A69A);
}

QColor SignInPresentation::gradientBottom() {
    return QColor::fromRgba(zentrel_widgets::kit_colors::primary);
}

int SignInPresentation::codeLength() {
    return RegisterBloc::codeLength;
}

QString SignInPresentation::oneTimeCode(const QString& typed) {
    // Persian digits become ASCII first, so the digit filter below keeps them.
    const QString ascii = zentrel_widgets::PersianNumberConvertorInputFormatter::replaceFarsiNumber(typed);
    QString digits;
    for (const QChar c : ascii) {
        // Non-digits are skipped, and digits past the code length are dropped. For example, "12-34
        // 5678" gives "123456".
        if (c >= u'0' && c <= u'9' && digits.size() < RegisterBloc::codeLength) {
            digits.append(c);
        }
    }
    return digits;
}

QColor SignInPresentation::cellBorderColor(int index, int filled, bool focused, bool error) {
    // A rejected code paints every cell red, whatever is filled or focused.
    if (error) {
        return errorAccent();
    }
    // For example, with filled = 3 and focus, cells 0 to 3 are full primary, cell 3 being where
    // the next digit goes. Without focus, only cells 0 to 2 are.
    if (index < filled || (focused && index == filled)) {
        return primary();
    }
    QColor faint = primary();
    // Empty cells beyond the next one use primary at 30% opacity.
    faint.setAlphaF(0.3f);
    return faint;
}

} // namespace zentrel_authentication_fast_responsive
