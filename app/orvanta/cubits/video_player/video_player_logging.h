#pragma once

#include <QLoggingCategory>

namespace orvanta::cubits::video_player {

// The video player's log: never an address, a box name or a learner's details.
Q_DECLARE_LOGGING_CATEGORY(lcVideoPlayer)

} // namespace orvanta::cubits::video_player
