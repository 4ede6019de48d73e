#include "zentrel_authentication_fast_responsive/captcha_state.h"

#include "zentrel_network/enum_text.h"

namespace zentrel_authentication_fast_responsive {

const QString CaptchaState::imageFailureText = QStringLiteral("تصویر کد امنیتی به درستی دریافت نشده است");
const QString CaptchaState::wrongCodeText = QStringLiteral("کد امنیتی وارد شده اشتباه است");

namespace {

const QString null = QStringLiteral("null");

template <class T> T pick(const std::optional<T>& given, const T& current) {
    return given ? *given : current;
}

} // namespace

CaptchaState CaptchaState::copyWith(const Change& change) const {
    CaptchaState next;
    next.generateStatus = pick(change.generateStatus, generateStatus);
    next.verifyStatus = pick(change.verifyStatus, verifyStatus);
    next.captchaModel = pick(change.captchaModel, captchaModel);
    next.captchaCode = pick(change.captchaCode, captchaCode);
    next.errorTextActivate = pick(change.errorTextActivate, errorTextActivate);
    return next;
}

QString CaptchaState::toString() const {
    return QStringLiteral(
               "CaptchaState(generateStatus: %1, verifyStatus: %2, captchaModel: %3, captchaCode: %4, "
               "errorTextActivate: %5)")
        .arg(zentrel_network::enumText(generateStatus), zentrel_network::enumText(verifyStatus),
             captchaModel ? QStringLiteral("CaptchaModel") : null, captchaCode.value_or(null),
             errorTextActivate ? (*errorTextActivate ? QStringLiteral("true") : QStringLiteral("false"))
                               : null);
}

CaptchaState::ImageArea CaptchaState::imageArea() const {
    if (!generateStatus) {
        return ImageArea::empty;
    }
    switch (*generateStatus) {
    case Status::loading:
        return ImageArea::loading;
    case Status::failure:
        return ImageArea::failure;
    case Status::loaded:
        break;
    }
    return imageUrl().isEmpty() ? ImageArea::failure : ImageArea::image;
}

QString CaptchaState::imageUrl() const {
    return captchaModel && captchaModel->captchaImgUrl ? *captchaModel->captchaImgUrl : QString();
}

} // namespace zentrel_authentication_fast_responsive
