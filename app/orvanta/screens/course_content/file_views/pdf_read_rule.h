#pragma once

namespace orvanta::screens::course_content::file_views {

// When a PDF document counts as read, for a document of `pageCount` pages:
// - fewer than 3 pages: as soon as it loads;
// - otherwise on reaching a page beyond 70 % of it, past L = floor(pageCount × 70 / 100): page 3 of 3,
//   page 8 of 10, page 11 of 15, page 71 of 100.
[[nodiscard]] int pdfPageLimit(int pageCount);
[[nodiscard]] bool pdfReadOnLoad(int pageCount);
// `page` counts from 1; reaching the end of the scroll counts as reaching the last page, so a short last
// page that never comes to the top still counts.
[[nodiscard]] bool pdfReadAtPage(int page, bool atEnd, int pageCount);

} // namespace orvanta::screens::course_content::file_views
