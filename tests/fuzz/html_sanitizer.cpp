#include "check.h"
#include "targets.h"

#include "engine/services/web_address.h"
#include "orvanta/utils/html_sanitizer.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace fuzz {

namespace {

// No embedding or override, and every isolate in a pair.
bool directionControlsAreSafe(const QString& text) {
    int open = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x202a && u <= 0x202e) || (u == 0x2069 && open == 0)) {
            return false;
        }
        open += u >= 0x2066 && u <= 0x2068 ? 1 : u == 0x2069 ? -1 : 0;
    }
    return open == 0;
}

// Reads the sanitised text as the rich-text view does and checks what it may hold: no picture (which
// the view would fetch), no link but to a web address, and no direction control that could disguise
// a text.
void checkRendered(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    check(directionControlsAreSafe(document.toPlainText()),
          "the sanitised text holds a direction override or an isolate out of its pair");
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            check(!format.isImageFormat(), "the sanitised text holds a picture");
            check(format.objectType() == QTextFormat::NoObject,
                  "the sanitised text holds an embedded object");
            if (format.isAnchor()) {
                const QString href = format.anchorHref();
                check(href.isEmpty() || engine::isWebAddress(QUrl(href, QUrl::StrictMode)),
                      "the sanitised text links to something other than a web address");
            }
        }
    }
}

} // namespace

// Input: a mode byte, then the HTML as UTF-8 (even modes) or as UTF-16 code units (odd modes). The
// sanitised text must be safe as rendered, and sanitising it again must leave it as it is: the
// sanitiser reads its own output as it meant it.
void htmlSanitizer(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const std::uint8_t mode = input.byte();
    const QString html = mode % 2 == 0 ? QString::fromUtf8(input.rest()) : input.restAsUtf16();
    const QString sanitised = orvanta::utils::sanitizeHtml(html);
    checkRendered(sanitised);
    check(orvanta::utils::sanitizeHtml(sanitised) == sanitised, "sanitising the sanitised text changes it");
}

} // namespace fuzz
