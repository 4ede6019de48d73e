/*
 * Defines the video player's log category, named lumora.video_player.
 */
#include "orvanta/cubits/video_player/video_player_logging.h"

namespace orvanta::cubits::video_player {

Q_LOGGING_CATEGORY(lcVideoPlayer, "lumora.video_player")

} // namespace orvanta::cubits::video_player
