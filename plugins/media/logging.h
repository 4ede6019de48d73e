#pragma once

#include <QLoggingCategory>

// The media plug-in's diagnostics.
Q_DECLARE_LOGGING_CATEGORY(lcMedia)
