#pragma once

#include <QString>

namespace zentrel_authentication_fast_responsive {

// The sign-in input tests. One shared instance, `validator`.
class Validator {
public:
    // A text was typed at all (also used for the code).
    [[nodiscard]] bool phoneNumberEntered(const QString& text) const;
    // At least 11 characters, "0" then "9", and isPhoneNumber, tested in that order.
    [[nodiscard]] bool phoneNumberValid(const QString& text) const;
    // An optional "09" or "+9" followed by exactly eleven ASCII digits, the whole text.
    [[nodiscard]] bool isPhoneNumber(const QString& text) const;
};

extern const Validator validator;

} // namespace zentrel_authentication_fast_responsive
