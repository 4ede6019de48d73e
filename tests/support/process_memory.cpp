#include "process_memory.h"

#include <QByteArray>
#include <QFile>

namespace testing_support {

namespace {

qint64 statusValue(const QByteArray& key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':')) {
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLongLong();
        }
    }
    return -1;
}

} // namespace

qint64 residentKiB() {
    return statusValue("VmRSS");
}

qint64 peakResidentKiB() {
    return statusValue("VmHWM");
}

bool resetPeakResident() {
    // Linux sets the peak back to the present size when "5" is written here.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace testing_support
