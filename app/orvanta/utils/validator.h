#pragma once

#include <QString>

#include <optional>

namespace orvanta::utils {

// The profile form's character and e-mail tests. Each covers the whole text and needs at least one
// character, so an absent or empty text fails. One shared instance, `validator`.
class Validator {
public:
    // Only letters of the Persian alphabet (no Arabic yeh or kaf, no hamza forms, no zero-width
    // non-joiner) and the blank.
    [[nodiscard]] bool isOnlyPersianAlphabetCharacter(const std::optional<QString>& text) const;
    // Only the Latin letters a to z, A to Z and the blank.
    [[nodiscard]] bool isOnlyEnglishAlphabetCharacter(const std::optional<QString>& text) const;
    // Only Latin letters, Persian letters and the blank.
    [[nodiscard]] bool isOnlyAlphabetCharacterAndDenyNumber(const std::optional<QString>& text) const;
    // An e-mail address: a local part (dot-separated runs, or a quoted text), "@", then a bracketed IPv4
    // address or labels ending in a top-level name of two or more Latin letters.
    [[nodiscard]] bool emailValidation(const std::optional<QString>& text) const;
};

extern const Validator validator;

// An Iranian national code: one to ten ASCII digits which, padded on the left with "0" to ten, satisfy
// the check digit (the weighted sum of the first nine modulo 11 gives the tenth).
[[nodiscard]] bool isValidNationalCode(const QString& text);

} // namespace orvanta::utils
