#pragma once

#include <QString>

namespace zentrel_widgets {

// The network image's address test: an optional http, https, ftp or ftps scheme, a host name with a
// dot and a 2 to 7 letter ending or an IPv4 address (four dotted numbers from 0 to 255), optional ports
// and simple path segments. Other numeric hosts and paths with other characters (such as "(") fail it.
bool passesUrlTest(const QString& text);

} // namespace zentrel_widgets
