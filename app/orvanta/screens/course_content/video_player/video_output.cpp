#include "orvanta/screens/course_content/video_player/video_output.h"

#include "app_services/app_services.h"

#include "orvanta/screens/course_content/video_player/video_player_view_services.h"

#include "engine/service_registry.h"
#include "engine/services/video_output_service.h"

namespace orvanta::screens::course_content::video_player {

VideoOutput::VideoOutput(QQuickItem* parent)
    : QQuickItem(parent) {
    // The frames are clipped to the box, whatever the video item draws.
    setClip(true);
}

VideoOutput::~VideoOutput() {
    // Otherwise the window would stay full screen with nothing of this view left to leave it by.
    if (m_fullScreenService) {
        disconnect(m_fullScreenService, nullptr, this, nullptr);
        if (m_enteredFullScreen && m_fullScreenService->isFullScreen()) {
            m_fullScreenService->setFullScreen(false);
        }
    }
}

void VideoOutput::setController(cubits::video_player::VideoController* controller) {
    if (m_controller == controller) {
        return;
    }
    delete m_video.data();
    m_controller = controller;
    // One player has one video item: it is made once, for the controller's lifetime here.
    m_video = m_controller ? m_controller->createVideoItem(this) : nullptr;
    if (m_video) {
        // Under every other child (the control layer).
        m_video->setZ(-1);
        layoutVideo();
    }
    emit controllerChanged();
}

void VideoOutput::componentComplete() {
    QQuickItem::componentComplete();
    app_services::AppServices& root = app_services::AppServices::instance();
    const engine::ServiceRegistry* platform = root.videoPlayerViews().platform;
    if (!platform) {
        platform = root.platformServices();
    }
    m_fullScreenService = platform ? platform->get<engine::VideoOutputService>() : nullptr;
    if (m_fullScreenService) {
        connect(m_fullScreenService, &engine::VideoOutputService::fullScreenChanged, this,
                &VideoOutput::fullScreenChanged);
        emit fullScreenChanged();
    }
}

bool VideoOutput::isFullScreen() const {
    return m_fullScreenService && m_fullScreenService->isFullScreen();
}

void VideoOutput::toggleFullScreen() {
    if (m_fullScreenService) {
        m_enteredFullScreen = !m_fullScreenService->isFullScreen();
        m_fullScreenService->setFullScreen(m_enteredFullScreen);
    }
}

void VideoOutput::exitFullScreen() {
    m_enteredFullScreen = false;
    if (isFullScreen()) {
        m_fullScreenService->setFullScreen(false);
    }
}

void VideoOutput::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    layoutVideo();
}

void VideoOutput::layoutVideo() {
    // The player keeps the picture's proportions inside the whole area and fills the rest with black.
    if (m_video) {
        m_video->setPosition(QPointF(0, 0));
        m_video->setSize(size());
    }
}

} // namespace orvanta::screens::course_content::video_player
