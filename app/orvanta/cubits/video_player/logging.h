#pragma once

#include <QLoggingCategory>

namespace orvanta::cubits::video_player {

// The one logging category of this folder: the video player's state and its store. Warnings show; debug lines
// show with QT_LOGGING_RULES="lumora.cubits.video_player.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcVideoPlayer)

} // namespace orvanta::cubits::video_player
