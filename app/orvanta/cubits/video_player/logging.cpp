/*
 * Defines the folder's logging category; info messages and above show by default.
 */
#include "orvanta/cubits/video_player/logging.h"

namespace orvanta::cubits::video_player {

Q_LOGGING_CATEGORY(lcVideoPlayer, "lumora.cubits.video_player", QtInfoMsg)

} // namespace orvanta::cubits::video_player
