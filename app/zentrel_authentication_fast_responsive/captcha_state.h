#pragma once

#include "zentrel_authentication_fast_responsive/captcha_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace zentrel_authentication_fast_responsive {

namespace captcha_state {
Q_NAMESPACE

// Progress of the image request and of the verification.
enum class Status { loading, loaded, failure };
Q_ENUM_NS(Status)

} // namespace captcha_state

// The captcha dialog's state: five fields, all absent at first. Besides them it offers what the dialog
// draws, worked out here so the view decides nothing.
struct CaptchaState {
    Q_GADGET
    QML_VALUE_TYPE(captchaState)
    Q_PROPERTY(bool imageLoading READ imageLoading CONSTANT)
    Q_PROPERTY(bool imageShown READ imageShown CONSTANT)
    Q_PROPERTY(bool imageFailed READ imageFailed CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)
    Q_PROPERTY(QString captchaCode READ captchaCodeText CONSTANT)
    Q_PROPERTY(bool errorTextActivate READ errorShown CONSTANT)
    Q_PROPERTY(QString codeErrorText READ codeErrorText CONSTANT)
    Q_PROPERTY(bool verifying READ verifying CONSTANT)

public:
    using Status = captcha_state::Status;
    using ModelPtr = std::shared_ptr<const CaptchaModel>;

    // What the image area shows.
    enum class ImageArea { empty, loading, image, failure };
    Q_ENUM(ImageArea)

    // The fields a copy replaces: a field named in the change takes its value, an explicitly absent one
    // included; the others are kept.
    struct Change {
        std::optional<std::optional<Status>> generateStatus = {};
        std::optional<std::optional<Status>> verifyStatus = {};
        std::optional<ModelPtr> captchaModel = {};
        std::optional<std::optional<QString>> captchaCode = {};
        std::optional<std::optional<bool>> errorTextActivate = {};
    };

    static const QString imageFailureText;
    static const QString wrongCodeText;

    std::optional<Status> generateStatus;
    std::optional<Status> verifyStatus;
    ModelPtr captchaModel; // compared by identity
    std::optional<QString> captchaCode;
    std::optional<bool> errorTextActivate;

    [[nodiscard]] CaptchaState copyWith(const Change& change) const;

    friend bool operator==(const CaptchaState&, const CaptchaState&) = default;

    // "CaptchaState(generateStatus: Status.loading, verifyStatus: null, ...)". The model appears by its
    // kind only: its token is nobody's business in a text form.
    [[nodiscard]] QString toString() const;

    // A loaded answer without an image address counts as a failed image, so the learner sees why there
    // is nothing to read and fetches another one.
    [[nodiscard]] ImageArea imageArea() const;
    [[nodiscard]] QString imageUrl() const;
    [[nodiscard]] bool imageLoading() const { return imageArea() == ImageArea::loading; }
    [[nodiscard]] bool imageShown() const { return imageArea() == ImageArea::image; }
    [[nodiscard]] bool imageFailed() const { return imageArea() == ImageArea::failure; }
    [[nodiscard]] QString captchaCodeText() const { return captchaCode.value_or(QString()); }
    [[nodiscard]] bool errorShown() const { return errorTextActivate.value_or(false); }
    [[nodiscard]] QString codeErrorText() const { return errorShown() ? wrongCodeText : QString(); }
    [[nodiscard]] bool verifying() const { return verifyStatus == Status::loading; }
};

} // namespace zentrel_authentication_fast_responsive
