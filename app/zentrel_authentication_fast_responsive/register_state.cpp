/*
 * Builds each next sign-in screen state and the texts the views show. copyWith is how the holder
 * moves the state on. Each field named in a Change replaces the current one, and each unnamed
 * field is kept. errorText is the exception: it is dropped unless named. toString gives a debug
 * text, and the two text helpers derive the error line and the countdown.
 */
#include "zentrel_authentication_fast_responsive/register_state.h"

#include "zentrel_network/enum_text.h"
#include "zentrel_network/state_text.h"

namespace zentrel_authentication_fast_responsive {

namespace {

using zentrel_network::boolText;
using zentrel_network::enumText;
using zentrel_network::optionalText;

} // namespace

RegisterState RegisterState::copyWith(const Change& change) const {
    RegisterState next;
    next.loginView = change.loginView.value_or(loginView);
    next.status = change.status.value_or(status);
    next.codeVerficationStateStatus = change.codeVerficationStateStatus.value_or(codeVerficationStateStatus);
    // Both sides are optional, so a change without a duration keeps the current one; no copy can
    // make a set duration absent again.
    next.duration = change.duration ? change.duration : duration;
    next.errorText = change.errorText; // not kept: a copy without a message has none
    next.phoneNumber = change.phoneNumber.value_or(phoneNumber);
    next.errorPhoneNumber = change.errorPhoneNumber.value_or(errorPhoneNumber);
    next.verifyCode = change.verifyCode.value_or(verifyCode);
    next.errorVerifyCode = change.errorVerifyCode.value_or(errorVerifyCode);
    return next;
}

QString RegisterState::toString() const {
    return QStringLiteral("RegisterState(loginView: %1, status: %2, codeVerficationStateStatus: %3, "
                          "duration: %4, errorText: %5, phoneNumber: %6, errorPhoneNumber: %7, "
                          "verifyCode: %8, errorVerifyCode: %9)")
        .arg(enumText(loginView), enumText(status), enumText(codeVerficationStateStatus),
             zentrel_network::numberText(duration), optionalText(errorText), phoneNumber,
             boolText(errorPhoneNumber), verifyCode, boolText(errorVerifyCode));
}

QString RegisterState::phoneNumberErrorText() const {
    // A code-step message leaves errorPhoneNumber false, so it never shows under the number field.
    return errorPhoneNumber ? errorText.value_or(QString()) : QString();
}

QString RegisterState::countdownText() const {
    // Absent and 0 both show nothing; 0 is also the one value at which resendEnabled holds.
    if (!duration || *duration == 0) {
        return {};
    }
    const int d = *duration;
    // For example, 75 gives 1 and 15, shown as "01:15". Whole hours wrap, so 3600 would show
    // "00:00".
    const int minutes = (d / 60) % 60;
    const int seconds = d % 60;
    return QStringLiteral("%1:%2")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

} // namespace zentrel_authentication_fast_responsive
