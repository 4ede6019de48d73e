#pragma once

#include <QString>

namespace orvanta::cubits::splash {

// The running program's version: its product version text "<name>+<build>" split at the first "+".
struct PackageInfo {
    QString versionName;
    QString buildNumber; // empty when the text has no "+"

    // "1.2.2+122" gives the version name "1.2.2" and the build number "122".
    static PackageInfo fromProductVersion(const QString& text);

    bool operator==(const PackageInfo&) const = default;
};

} // namespace orvanta::cubits::splash
