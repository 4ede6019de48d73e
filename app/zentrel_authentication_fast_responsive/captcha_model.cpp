/*
 * Converts the captcha answer between JSON text, a JSON object and CaptchaModel. fromJson decodes
 * the text and hands the object to fromMap; toJson goes the other way through toMap. Both
 * directions use the same four keys.
 */
#include "zentrel_authentication_fast_responsive/captcha_model.h"

namespace zentrel_authentication_fast_responsive {

namespace captcha_model {

CaptchaModel CaptchaModel::fromMap(const zentrel_network::wire::Json& map) {
    // Rejects a value that is not an object before reading any field. Each of the four keys is
    // then read as optional text.
    zentrel_network::wire::requireObject(map);
    CaptchaModel m;
    m.captchaId = zentrel_network::wire::optText(map, "captchaId");
    m.captchaImgUrl = zentrel_network::wire::optText(map, "captchaImgUrl");
    m.captchaText = zentrel_network::wire::optText(map, "captchaText");
    m.captchaToken = zentrel_network::wire::optText(map, "captchaToken");
    return m;
}

CaptchaModel CaptchaModel::fromJson(const QString& text) {
    return fromMap(zentrel_network::wire::decodeObject(text));
}

zentrel_network::wire::Json CaptchaModel::toMap() const {
    zentrel_network::wire::Json map = zentrel_network::wire::Json::object();
    // Writes all four keys under the same names fromMap reads.
    map["captchaId"] = zentrel_network::wire::write(captchaId);
    map["captchaImgUrl"] = zentrel_network::wire::write(captchaImgUrl);
    map["captchaText"] = zentrel_network::wire::write(captchaText);
    map["captchaToken"] = zentrel_network::wire::write(captchaToken);
    return map;
}

QString CaptchaModel::toJson() const {
    // encode yields bytes, which are decoded as UTF-8 into the returned string.
    return QString::fromUtf8(zentrel_network::wire::encode(toMap()));
}

} // namespace captcha_model

} // namespace zentrel_authentication_fast_responsive
