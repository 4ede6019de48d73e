#pragma once

#include "zentrel_network/wire/json.h"

#include <QString>

#include <optional>

namespace captcha_model {

// The answer of the captcha request: a bare object (no answer envelope).
struct CaptchaModel {
    std::optional<QString> captchaId;
    std::optional<QString> captchaImgUrl;
    std::optional<QString> captchaText;  // sent back unchanged with the verification
    std::optional<QString> captchaToken; // sent back unchanged with the verification

    static CaptchaModel fromMap(const wire::Json& map);
    static CaptchaModel fromJson(const QString& text);
    [[nodiscard]] wire::Json toMap() const;
    [[nodiscard]] QString toJson() const;
};

} // namespace captcha_model

using captcha_model::CaptchaModel;
