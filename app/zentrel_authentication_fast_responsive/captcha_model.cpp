#include "zentrel_authentication_fast_responsive/captcha_model.h"

namespace captcha_model {

CaptchaModel CaptchaModel::fromMap(const wire::Json& map) {
    wire::requireObject(map);
    CaptchaModel m;
    m.captchaId = wire::optText(map, "captchaId");
    m.captchaImgUrl = wire::optText(map, "captchaImgUrl");
    m.captchaText = wire::optText(map, "captchaText");
    m.captchaToken = wire::optText(map, "captchaToken");
    return m;
}

CaptchaModel CaptchaModel::fromJson(const QString& text) {
    return fromMap(wire::decodeObject(text));
}

wire::Json CaptchaModel::toMap() const {
    wire::Json map = wire::Json::object();
    map["captchaId"] = wire::write(captchaId);
    map["captchaImgUrl"] = wire::write(captchaImgUrl);
    map["captchaText"] = wire::write(captchaText);
    map["captchaToken"] = wire::write(captchaToken);
    return map;
}

QString CaptchaModel::toJson() const {
    return QString::fromUtf8(wire::encode(toMap()));
}

} // namespace captcha_model
