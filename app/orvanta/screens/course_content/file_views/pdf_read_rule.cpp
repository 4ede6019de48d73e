/*
 * Integer arithmetic for the PDF read rule.
 */
#include "orvanta/screens/course_content/file_views/pdf_read_rule.h"

namespace orvanta::screens::course_content::file_views {

int pdfPageLimit(int pageCount) {
    // Integer division floors the limit: 10 pages give 7 and 3 pages give 2, so page 8 of 10 or
    // page 3 of 3 is beyond it.
    return pageCount * 70 / 100;
}

bool pdfReadOnLoad(int pageCount) {
    return pageCount < 3;
}

bool pdfReadAtPage(int page, bool atEnd, int pageCount) {
    // A page count of zero or less never counts as read.
    if (pageCount <= 0) {
        return false;
    }
    const int reached = atEnd ? pageCount : page;
    return reached > pdfPageLimit(pageCount);
}

} // namespace orvanta::screens::course_content::file_views
