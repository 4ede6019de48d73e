#pragma once

#include "orvanta/cubits/video_player/video_player_cubit.h"
#include "orvanta/models/profile_model.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class ServiceRegistry;
} // namespace engine

namespace orvanta::screens::course_content::video_player {

// What the video views are built with; the start-up sets it once (tests put their fakes in).
struct VideoPlayerViewServices {
    zentrel::Clock* clock = nullptr;
    cubits::video_player::RandomSource* random = nullptr;
    cubits::video_player::WatchedFifthsDatabase* database = nullptr;
    // The media, video-output and screen-brightness services; may be null.
    const engine::ServiceRegistry* platform = nullptr;
    // The loaded learner record of the profile (empty when none is loaded).
    std::function<PeopleInfo()> learner;
    // The signed-in learner's people id.
    std::function<std::optional<QString>()> learnerSub;
    // Makes a media player; the platform's media service when not set.
    std::function<std::unique_ptr<cubits::video_player::MediaPlayer>()> createPlayer;
    // The longest pause between the two presses of a double tap; the desktop's double-click interval
    // when not set.
    std::optional<std::chrono::milliseconds> doubleTapInterval;
};

void setVideoPlayerViewServices(VideoPlayerViewServices services);
[[nodiscard]] const VideoPlayerViewServices& videoPlayerViewServices();

} // namespace orvanta::screens::course_content::video_player
