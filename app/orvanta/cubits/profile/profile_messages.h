#pragma once

#include <QString>

// The profile's texts for the learner, exactly as shown.
namespace orvanta::cubits::profile::messages {

// Validation messages. The letters-only one begins with a blank.
inline const QString persianLetters = QStringLiteral("به صورت فارسی وارد نمایید");
inline const QString latinLetters = QStringLiteral("به صورت انگلیسی وارد نمایید");
inline const QString nationalCode = QStringLiteral("کد ملی خود وارد شده صحیح نمی باشد");
inline const QString telephone =
    QStringLiteral("تلفن ثابت را به همراه پیش شماره کد شهر به صورت کامل وارد نمایید");
inline const QString lettersOnly = QStringLiteral(" فقط حروف الفبای فارسی و انگلیسی مجاز می باشد");
inline const QString email = QStringLiteral("آدرس ایمیل وارد شده صحیح نیست");
inline const QString postalCode = QStringLiteral("کد پستی وارد شده صحیح نمی باشد");
inline const QString nationalCard = QStringLiteral("بارگذاری تصویر کارت ملی اجباری می باشد");
inline const QString required = QStringLiteral("این فیلد اجباری می باشد");

// Toasts.
inline const QString invalidForm = QStringLiteral("اطلاعات شما به درستی وارد نشده است. مجددا بررسی نمایید");
inline const QString updated = QStringLiteral("اطلاعات پروفایل شما با موفقیت به به روز رسانی شد");
// A failure that is not a request error (an unreadable answer, a custom behaviour, an upload that stored
// nothing, a picked file that cannot be read).
inline const QString somethingWentWrong = QStringLiteral("مشکلی پیش آمده است");
inline const QString imageTooLarge = QStringLiteral("حجم فایل انتخاب شده بیش از ۵۰ مگابایت است");

} // namespace orvanta::cubits::profile::messages
