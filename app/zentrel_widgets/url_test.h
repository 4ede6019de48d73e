#pragma once

#include <QString>

namespace zentrel_widgets {

// The network image's address test: an optional http, https, ftp or ftps scheme, a host name with a
// dot and a 2 to 7 letter ending, optional ports and simple path segments. Numeric hosts and paths
// with other characters (such as "(") fail it.
bool passesUrlTest(const QString& text);

} // namespace zentrel_widgets
