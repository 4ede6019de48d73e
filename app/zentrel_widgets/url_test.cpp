#include "zentrel_widgets/url_test.h"

#include <QRegularExpression>

namespace zentrel_widgets {

bool passesUrlTest(const QString& text) {
    // Anchored on both ends: the whole text must match.
    // The host is a name ending in 2 to 7 letters, or an IPv4 address written as four dotted numbers
    // from 0 to 255 (without leading zeros, which some read as octal).
    static const QRegularExpression pattern(
        QStringLiteral(
            R"(\A(?:(?:http|https|ftp|ftps)://)?)"
            R"((?:(?:www.|[a-zA-Z0-9].)[a-zA-Z0-9\-.]+\.[a-zA-Z]{2,7})"
            R"(|(?:(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\.){3}(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])))"
            R"((?::[0-9]{1,5})*(?:/(?:$|[a-zA-Z0-9.,;?'\\+&%$#=~_\-]+))*\z)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

} // namespace zentrel_widgets
