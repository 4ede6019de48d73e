/*
 * Creates the shared VideoPlayerViewServices on the first call and returns that same instance on
 * every later call, so start-up and tests can fill it before views read it.
 */
#include "orvanta/screens/course_content/video_player/video_player_view_services.h"

#include "app_services/app_services.h"

orvanta::screens::course_content::video_player::VideoPlayerViewServices&
app_services::AppServices::videoPlayerViews() {
    if (!m_videoPlayerViews) {
        m_videoPlayerViews =
            std::make_shared<orvanta::screens::course_content::video_player::VideoPlayerViewServices>();
    }
    return *m_videoPlayerViews;
}
