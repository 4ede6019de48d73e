#include "orvanta/screens/course_content/video_player/video_player_view_services.h"

namespace orvanta::screens::course_content::video_player {

namespace {

VideoPlayerViewServices& current() {
    static VideoPlayerViewServices services;
    return services;
}

} // namespace

void setVideoPlayerViewServices(VideoPlayerViewServices services) {
    current() = std::move(services);
}

const VideoPlayerViewServices& videoPlayerViewServices() {
    return current();
}

} // namespace orvanta::screens::course_content::video_player
