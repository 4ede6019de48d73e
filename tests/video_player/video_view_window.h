#pragma once

#include "orvanta/cubits/video_player/course_content_link.h"

#include <QPointF>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>

#include <memory>

class QQmlEngine;

namespace testing_support {

// A window showing one VideoPlayerView, as the course content screen would: on a white page mirrored right
// to left, at a given place, over the view services the test set.
class VideoViewWindow {
public:
    VideoViewWindow(QQmlEngine& engine, QSize windowSize);
    ~VideoViewWindow();
    VideoViewWindow(const VideoViewWindow&) = delete;
    VideoViewWindow& operator=(const VideoViewWindow&) = delete;

    // Loads the view for `content` at `geometry` of the window and shows the window; false when either
    // fails.
    bool show(orvanta::cubits::video_player::CourseContentLink* content, QRectF geometry);
    // Deletes the view now, as the screen does when another file is selected.
    void removeView();

    [[nodiscard]] QQuickWindow* window() const { return m_window.get(); }
    [[nodiscard]] QQuickItem* view() const { return m_view; }
    // The first item of that name in the window's items, or null.
    [[nodiscard]] QQuickItem* find(const QString& objectName) const;
    [[nodiscard]] QList<QQuickItem*> findAll(const QString& objectName) const;
    // The centre of `item` in the window, and a press-release or a move there.
    [[nodiscard]] static QPoint centreOf(const QQuickItem* item);
    void click(QPoint at) const;
    void click(const QQuickItem* item) const { click(centreOf(item)); }
    void press(QPoint at) const;
    void release(QPoint at) const;
    void moveMouse(QPoint to) const;
    // A touch tap there: a press with no pointer hovering, as a finger gives.
    void tap(QPoint at) const;

private:
    QQmlEngine& m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_page;
    QQuickItem* m_view = nullptr;
    QPointingDevice* m_touch = nullptr;
};

} // namespace testing_support
