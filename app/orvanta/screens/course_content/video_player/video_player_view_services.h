#pragma once

#include "orvanta/cubits/video_player/video_player_cubit.h"
#include "orvanta/models/profile_model.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace engine {
class ServiceRegistry;
} // namespace engine

namespace orvanta::screens::course_content::video_player {

// What the video views are made with, held by the composition root (AppServices::videoPlayerViews()).
// Whatever is left unset is the root's own: its clock, random source, watched fifths and platform
// services; the start-up sets the learner, and a test puts its fakes in.
struct VideoPlayerViewServices {
    zentrel_network::Clock* clock = nullptr;
    cubits::video_player::RandomSource* random = nullptr;
    cubits::video_player::WatchedFifthsDatabase* database = nullptr;
    // The media, video-output and screen-brightness services.
    const engine::ServiceRegistry* platform = nullptr;
    // The loaded learner record of the profile (empty when none is loaded).
    std::function<models::PeopleInfo()> learner;
    // The signed-in learner's people id.
    std::function<std::optional<QString>()> learnerSub;
    // Makes a media player; the platform's media service when not set.
    std::function<std::unique_ptr<cubits::video_player::MediaPlayer>()> createPlayer;
    // The longest pause between the two presses of a double tap; the desktop's double-click interval
    // when not set.
    std::optional<std::chrono::milliseconds> doubleTapInterval;
};

} // namespace orvanta::screens::course_content::video_player
