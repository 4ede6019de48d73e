#pragma once

#include <QString>
#include <QStringView>

namespace orvanta::utils {

// The gateway's HTML as rich text that Qt's renderer (`Text.RichText`) can show safely:
// - only formatting and structure survive (paragraphs, headings, lists, tables, bold, italic, …);
//   other elements are dropped and their text kept, and scripts, styles, embedded frames and objects
//   are dropped with their content;
// - no images, so the renderer fetches nothing;
// - links only to absolute http(s) addresses; other links keep their text and lose the link;
// - no event handlers, no classes, no colours, sizes or positions: an inline style keeps only
//   alignment, direction, weight, slant and decoration, so no content can be hidden or laid over other
//   content;
// - broken markup comes out well formed: unclosed elements are closed, stray end tags dropped, a bare
//   "<" or "&" shown as text, and nesting is capped.
[[nodiscard]] QString sanitizeHtml(QStringView html);

} // namespace orvanta::utils
