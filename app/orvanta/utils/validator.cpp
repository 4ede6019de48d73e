/*
 * Builds each text test as a regular expression that must match the whole text. Each is compiled
 * once, in a function-local static, on its first call. All of them share the rule that an absent
 * or empty text fails. The national-code check is plain arithmetic: ASCII digits only, padded on
 * the left to ten, then a modulo-11 check digit.
 */
#include "validator.h"

#include <QRegularExpression>

namespace orvanta::utils {

namespace {

// The 33 letters of the Persian alphabet, as a character-class body.
const QString persianLetters = QStringLiteral(
    "\\x{0622}\\x{0627}\\x{0628}\\x{067E}\\x{062A}-\\x{062C}\\x{0686}\\x{062D}-\\x{0632}\\x{0698}"
    "\\x{0633}-\\x{063A}\\x{0641}\\x{0642}\\x{06A9}\\x{06AF}\\x{0644}-\\x{0648}\\x{06CC}");
const QString latinLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");

// The whole text, start to end: "$" alone would also match before a final line feed.
QRegularExpression whole(const QString& pattern) {
    // With UseUnicodePropertiesOption, \s in the e-mail pattern also matches non-ASCII white
    // space.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::UseUnicodePropertiesOption);
}

bool matches(const QRegularExpression& expression, const std::optional<QString>& text) {
    // The optional is tested before it is dereferenced, so an absent text never reaches the
    // expression.
    return text && !text->isEmpty() && expression.match(*text).hasMatch();
}

} // namespace

const Validator validator;

bool Validator::isOnlyPersianAlphabetCharacter(const std::optional<QString>& text) const {
    // The blank sits inside the character class, so a text made only of blanks, such as "   ",
    // passes.
    static const QRegularExpression expression =
        whole(QLatin1Char('[') + persianLetters + QStringLiteral(" ]+"));
    return matches(expression, text);
}

bool Validator::isOnlyEnglishAlphabetCharacter(const std::optional<QString>& text) const {
    static const QRegularExpression expression =
        whole(QLatin1Char('[') + latinLetters + QStringLiteral(" ]+"));
    return matches(expression, text);
}

bool Validator::isOnlyAlphabetCharacterAndDenyNumber(const std::optional<QString>& text) const {
    static const QRegularExpression expression =
        whole(QLatin1Char('[') + latinLetters + QLatin1Char(' ') + persianLetters + QStringLiteral(" ]+"));
    return matches(expression, text);
}

bool Validator::emailValidation(const std::optional<QString>& text) const {
    static const QRegularExpression expression = whole(QStringLiteral(
        R"re((([^<>()[\]\\.,;:\s@"]+(\.[^<>()[\]\\.,;:\s@"]+)*)|(".+"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,})))re"));
    return matches(expression, text);
}

bool isValidNationalCode(const QString& text) {
    // Shorter codes are padded later: "12345678" is checked as "0012345678".
    if (text.isEmpty() || text.size() > 10) {
        return false;
    }
    // Only ASCII '0' to '9' pass here, so a code typed in Persian digits fails.
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    const QString code = text.rightJustified(10, u'0');
    int sum = 0;
    // Weights run from 10 on the first digit down to 2 on the ninth.
    for (int i = 0; i < 9; ++i) {
        sum += (10 - i) * code[i].digitValue();
    }
    const int rest = sum % 11;
    const int check = code[9].digitValue();
    // For "1234567891" the sum is 210 and 210 % 11 = 1. Since the rest is below 2, the check digit
    // must be 1, so the code is valid.
    return rest < 2 ? check == rest : check == 11 - rest;
}

} // namespace orvanta::utils
