#pragma once

#include "zentrel_network/wire/json.h"

#include <QString>

#include <optional>

namespace zentrel_authentication_fast_responsive {

namespace captcha_model {

// The answer of the captcha request: a bare object (no answer envelope).
struct CaptchaModel {
    std::optional<QString> captchaId;
    std::optional<QString> captchaImgUrl;
    std::optional<QString> captchaText;  // sent back unchanged with the verification
    std::optional<QString> captchaToken; // sent back unchanged with the verification

    static CaptchaModel fromMap(const zentrel_network::wire::Json& map);
    static CaptchaModel fromJson(const QString& text);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
    [[nodiscard]] QString toJson() const;
};

} // namespace captcha_model

using captcha_model::CaptchaModel;

} // namespace zentrel_authentication_fast_responsive
