#pragma once

#include "mpv_api.h"

#include <QString>
#include <QStringList>

// libmpv, loaded at run time. A library that cannot be loaded, lacks an entry point or speaks another
// major client API leaves the table absent and says why, so that videos fail with a reason while the
// rest of the application runs.
class MpvLibrary {
public:
    // The library the platform names (on Linux the soname of the client API this was built against; on
    // Windows the DLL names beside the executable), loaded once per process on first use. Thread-safe.
    static const MpvLibrary& system();

    // Tries `candidates` in order (names searched the platform's way, or absolute paths) and keeps the
    // first that loads. The library stays loaded for the life of the process: cores made from it may
    // outlive any one user.
    static MpvLibrary load(const QStringList& candidates);

    // The entry points, or null when the library cannot be used.
    [[nodiscard]] const MpvApi* api() const { return m_usable ? &m_api : nullptr; }
    // Why the library cannot be used; empty when it can.
    [[nodiscard]] const QString& diagnostic() const { return m_diagnostic; }

private:
    MpvApi m_api;
    bool m_usable = false;
    QString m_diagnostic;
};
