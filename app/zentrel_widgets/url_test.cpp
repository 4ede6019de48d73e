#include "zentrel_widgets/url_test.h"

#include <QRegularExpression>

namespace zentrel_widgets {

bool passesUrlTest(const QString& text) {
    // Anchored on both ends: the whole text must match.
    static const QRegularExpression pattern(
        QStringLiteral(
            R"(\A(?:(?:http|https|ftp|ftps)://)?(?:www.|[a-zA-Z0-9].)[a-zA-Z0-9\-.]+\.[a-zA-Z]{2,7})"
            R"((?::[0-9]{1,5})*(?:/(?:$|[a-zA-Z0-9.,;?'\\+&%$#=~_\-]+))*\z)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

} // namespace zentrel_widgets
