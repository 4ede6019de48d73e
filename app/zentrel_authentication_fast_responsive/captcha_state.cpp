/*
 * Holds the captcha state's value logic. copyWith builds the next state from a partial change, and
 * toString gives a readable dump. imageArea and imageUrl decide what the dialog's image area
 * shows, from the generate status and the model's image address.
 */
#include "zentrel_authentication_fast_responsive/captcha_state.h"

#include "zentrel_network/enum_text.h"
#include "zentrel_network/state_text.h"

namespace zentrel_authentication_fast_responsive {

// The dialog's two fixed messages, kept as constants on the state.
const QString CaptchaState::imageFailureText = QStringLiteral("تصویر کد امنیتی به درستی دریافت نشده است");
const QString CaptchaState::wrongCodeText = QStringLiteral("کد امنیتی وارد شده اشتباه است");

using zentrel_network::boolText;
using zentrel_network::nullText;

CaptchaState CaptchaState::copyWith(const Change& change) const {
    CaptchaState next;
    // A field left unset in the change keeps its current value. To clear the model, a change
    // carries an empty pointer, as fetchImage does after a failed request.
    next.generateStatus = change.generateStatus.value_or(generateStatus);
    next.verifyStatus = change.verifyStatus.value_or(verifyStatus);
    next.captchaModel = change.captchaModel.value_or(captchaModel);
    next.captchaCode = change.captchaCode.value_or(captchaCode);
    next.errorTextActivate = change.errorTextActivate.value_or(errorTextActivate);
    return next;
}

QString CaptchaState::toString() const {
    return QStringLiteral(
               "CaptchaState(generateStatus: %1, verifyStatus: %2, captchaModel: %3, captchaCode: %4, "
               "errorTextActivate: %5)")
        .arg(zentrel_network::enumText(generateStatus), zentrel_network::enumText(verifyStatus),
             captchaModel ? QStringLiteral("CaptchaModel") : nullText(),
             zentrel_network::optionalText(captchaCode), boolText(errorTextActivate));
}

CaptchaState::ImageArea CaptchaState::imageArea() const {
    if (!generateStatus) {
        // No status yet means no image request has touched this state.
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
    // Loaded but without a usable address still shows the failure. For example, a model whose
    // captchaImgUrl is absent gives failure rather than image.
    return imageUrl().isEmpty() ? ImageArea::failure : ImageArea::image;
}

QString CaptchaState::imageUrl() const {
    // Empty when there is no model or no address, which is the case imageArea tests for.
    return captchaModel && captchaModel->captchaImgUrl ? *captchaModel->captchaImgUrl : QString();
}

} // namespace zentrel_authentication_fast_responsive
