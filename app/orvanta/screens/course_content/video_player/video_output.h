#pragma once

#include "orvanta/cubits/video_player/video_controller.h"

#include "engine/services/video_output_service.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::course_content::video_player {

// The video output view: the frames of its controller's player, scaled to fit inside the item keeping
// their proportions, black around them; and the switch into and out of full screen, through the
// platform's video output service of the view services (none: no full screen). Full screen is the
// window's own state: the view that put the window there gives it back when it goes.
class VideoOutput : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvanta::cubits::video_player::VideoController* controller READ controller WRITE setController
                   NOTIFY controllerChanged)
    Q_PROPERTY(bool fullScreen READ isFullScreen NOTIFY fullScreenChanged)
    // Whether the player's frames are drawn here (false: the area stays black).
    Q_PROPERTY(bool showsFrames READ showsFrames NOTIFY controllerChanged)
public:
    explicit VideoOutput(QQuickItem* parent = nullptr);
    ~VideoOutput() override;

    [[nodiscard]] cubits::video_player::VideoController* controller() const { return m_controller; }
    void setController(cubits::video_player::VideoController* controller);
    [[nodiscard]] bool isFullScreen() const;
    [[nodiscard]] bool showsFrames() const { return m_video != nullptr; }

    Q_INVOKABLE void toggleFullScreen();
    // Leaves full screen, when in it.
    Q_INVOKABLE void exitFullScreen();

signals:
    void controllerChanged();
    void fullScreenChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void layoutVideo();

    QPointer<cubits::video_player::VideoController> m_controller;
    QPointer<engine::VideoOutputService> m_fullScreenService;
    QPointer<QQuickItem> m_video;
    // Whether this view asked for full screen and has not left it since.
    bool m_enteredFullScreen = false;
};

} // namespace orvanta::screens::course_content::video_player
