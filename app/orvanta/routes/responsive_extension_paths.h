#pragma once

#include <QString>

namespace orvanta::routes {

// How the route table writes a child's path relative to its parent.
struct ResponsiveExtension {
    // Walks the segments of `fullPath` from the last towards the first, putting each in front of the
    // result with a "/" before it, and stops after the first segment that does not begin with ":".
    // "/main/dashboard" gives "/dashboard", "/a/:b/:c" gives "/a/:b/:c", "" gives "".
    static QString paths(const QString& fullPath);
};

} // namespace orvanta::routes
