/*
 * Declares the profile widgets' logging category for qCWarning and the other category macros.
 */
#pragma once

#include <QLoggingCategory>

namespace orvanta::widgets::profile {
Q_DECLARE_LOGGING_CATEGORY(lcWidgetsProfile)
}
