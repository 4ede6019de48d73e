#pragma once

#include <QtGlobal>

namespace testing_support {

// This process's resident set size in KiB (VmRSS), or -1 where the system does not say.
[[nodiscard]] qint64 residentKiB();
// This process's peak resident set size in KiB (VmHWM), or -1 where the system does not say.
[[nodiscard]] qint64 peakResidentKiB();
// Starts the peak afresh from the present size, so that what a test does is measured alone; false where
// the system cannot.
bool resetPeakResident();

} // namespace testing_support
