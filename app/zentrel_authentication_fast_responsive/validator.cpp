#include "zentrel_authentication_fast_responsive/validator.h"

#include <QRegularExpression>

namespace zentrel_authentication_fast_responsive {

const Validator validator;

bool Validator::phoneNumberEntered(const QString& text) const {
    return !text.isEmpty();
}

bool Validator::phoneNumberValid(const QString& text) const {
    return text.size() >= 11 && text.at(0) == u'0' && text.at(1) == u'9' && isPhoneNumber(text);
}

bool Validator::isPhoneNumber(const QString& text) const {
    // \z, not $: in this engine $ would also accept a newline after the last digit.
    static const QRegularExpression pattern(QStringLiteral("(^(?:[+0]9)?[0-9]{11}\\z)"));
    return pattern.match(text).hasMatch();
}

} // namespace zentrel_authentication_fast_responsive
