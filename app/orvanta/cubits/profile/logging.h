#pragma once

#include <QLoggingCategory>

namespace orvanta::cubits::profile {

// The one logging category of this folder: the learner profile's loads, picks and updates.
Q_DECLARE_LOGGING_CATEGORY(lcProfile)

} // namespace orvanta::cubits::profile
