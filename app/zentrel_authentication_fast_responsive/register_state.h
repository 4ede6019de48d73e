#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace zentrel_authentication_fast_responsive {

namespace register_state {
Q_NAMESPACE

// Progress of a sign-in request. The screens test only for `loading`; the other values make
// successive states differ.
enum class Status { initial, loading, completed, failure };
Q_ENUM_NS(Status)

// Which step the sign-in card shows.
enum class LoginView { phoneNumber, codeVerfication };
Q_ENUM_NS(LoginView)

} // namespace register_state

// The sign-in screen's state. Besides the nine fields it offers what the views draw, worked out here so
// the views decide nothing.
struct RegisterState {
    Q_GADGET
    QML_VALUE_TYPE(registerState)
    Q_PROPERTY(bool codeStep READ codeStep CONSTANT)
    Q_PROPERTY(bool phoneNumberLoading READ phoneNumberLoading CONSTANT)
    Q_PROPERTY(bool codeVerficationLoading READ codeVerficationLoading CONSTANT)
    Q_PROPERTY(QString phoneNumber READ phoneNumberText CONSTANT)
    Q_PROPERTY(bool errorPhoneNumber READ errorPhoneNumberFlag CONSTANT)
    Q_PROPERTY(QString phoneNumberErrorText READ phoneNumberErrorText CONSTANT)
    Q_PROPERTY(bool errorVerifyCode READ errorVerifyCodeFlag CONSTANT)
    Q_PROPERTY(QString errorLineText READ errorLineText CONSTANT)
    Q_PROPERTY(QString countdownText READ countdownText CONSTANT)
    Q_PROPERTY(bool resendEnabled READ resendEnabled CONSTANT)

public:
    using Status = register_state::Status;
    using LoginView = register_state::LoginView;

    // The fields a copy changes. `errorText` is the exception: a copy that does not name it has none.
    struct Change {
        std::optional<LoginView> loginView = {};
        std::optional<Status> status = {};
        std::optional<Status> codeVerficationStateStatus = {};
        std::optional<int> duration = {};
        std::optional<QString> errorText = {};
        std::optional<QString> phoneNumber = {};
        std::optional<bool> errorPhoneNumber = {};
        std::optional<QString> verifyCode = {};
        std::optional<bool> errorVerifyCode = {};
    };

    LoginView loginView = LoginView::phoneNumber;
    Status status = Status::initial;
    Status codeVerficationStateStatus = Status::initial;
    std::optional<int> duration;
    std::optional<QString> errorText;
    QString phoneNumber;
    bool errorPhoneNumber = false;
    QString verifyCode;
    bool errorVerifyCode = false;

    [[nodiscard]] RegisterState copyWith(const Change& change) const;

    friend bool operator==(const RegisterState&, const RegisterState&) = default;

    // "RegisterState(loginView: LoginView.phoneNumber, status: Status.initial, ...)".
    [[nodiscard]] QString toString() const;

    [[nodiscard]] bool codeStep() const { return loginView == LoginView::codeVerfication; }
    [[nodiscard]] bool phoneNumberLoading() const { return status == Status::loading; }
    [[nodiscard]] bool codeVerficationLoading() const {
        return codeVerficationStateStatus == Status::loading;
    }
    [[nodiscard]] QString phoneNumberText() const { return phoneNumber; }
    [[nodiscard]] bool errorPhoneNumberFlag() const { return errorPhoneNumber; }
    [[nodiscard]] bool errorVerifyCodeFlag() const { return errorVerifyCode; }
    // The number field's error line: the message while the number is marked wrong, else nothing.
    [[nodiscard]] QString phoneNumberErrorText() const;
    // The code step's error line: the message, or nothing.
    [[nodiscard]] QString errorLineText() const { return errorText.value_or(QString()); }
    // "mm:ss" of `duration`; nothing while it is absent or 0.
    [[nodiscard]] QString countdownText() const;
    // A new code may be asked for only once the countdown has reached 0.
    [[nodiscard]] bool resendEnabled() const { return duration == 0; }
};

} // namespace zentrel_authentication_fast_responsive
