/*
 * Defines the media plug-in's logging category, named "lumora.media".
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcMedia, "lumora.media")
