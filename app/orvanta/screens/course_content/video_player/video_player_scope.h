#pragma once

#include "orvanta/cubits/course_content/course_content_cubit.h"
#include "orvanta/cubits/video_player/course_content_link.h"
#include "orvanta/cubits/video_player/video_player_cubit.h"
#include "orvanta/screens/course_content/video_player/course_content_cubit_link.h"
#include "orvanta/screens/course_content/video_player/display_wake_lock.h"
#include "orvanta/screens/course_content/video_player/video_control_layer.h"

#include <QPointer>
#include <QQuickItem>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace orvanta::screens::course_content::video_player {

// The video view's own state: it makes the view's VideoPlayerCubit (for the file selected when the view
// is made, with the learner of the profile) and its control layer, keeps the display awake while the
// video plays, pauses it when the window is minimised or hidden, and closes both when the view goes.
// The view is made anew for another file, so a refetch of the same file keeps the playing video.
class VideoPlayerScope : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // What the player reads of its screen: the screen's state holder, or a link given in its place.
    Q_PROPERTY(orvanta::cubits::course_content::CourseContentCubit* courseContentCubit READ courseContentCubit
                   WRITE setCourseContentCubit NOTIFY courseContentChanged)
    Q_PROPERTY(orvanta::cubits::video_player::CourseContentLink* courseContent READ courseContent WRITE
                   setCourseContent NOTIFY courseContentChanged)
    Q_PROPERTY(orvanta::cubits::video_player::VideoPlayerCubit* cubit READ cubit NOTIFY cubitChanged)
    Q_PROPERTY(orvanta::screens::course_content::video_player::VideoControlLayer* controls READ controls
                   NOTIFY cubitChanged)
    // The selected file's title and its description, as the gateway sent it (empty when absent); the HTML
    // view makes the description safe.
    Q_PROPERTY(QString title READ title NOTIFY selectionChanged)
    Q_PROPERTY(QString description READ description NOTIFY selectionChanged)
    Q_PROPERTY(bool displayKeptAwake READ displayKeptAwake NOTIFY displayKeptAwakeChanged)
    // What shows in place of the video when the file has no stream.
    Q_PROPERTY(QString failureText READ failureText CONSTANT)
public:
    explicit VideoPlayerScope(QQuickItem* parent = nullptr);
    ~VideoPlayerScope() override;

    [[nodiscard]] cubits::course_content::CourseContentCubit* courseContentCubit() const {
        return m_cubitLink->cubit();
    }
    void setCourseContentCubit(cubits::course_content::CourseContentCubit* cubit);
    [[nodiscard]] cubits::video_player::CourseContentLink* courseContent() const { return m_courseContent; }
    void setCourseContent(cubits::video_player::CourseContentLink* courseContent);
    // The link the player reads: the one given, else the one over the screen's holder.
    [[nodiscard]] cubits::video_player::CourseContentLink* link() const;
    [[nodiscard]] cubits::video_player::VideoPlayerCubit* cubit() const { return m_cubit.get(); }
    [[nodiscard]] VideoControlLayer* controls() const { return m_controls.get(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] bool displayKeptAwake() const { return m_wake.isHeld(); }
    [[nodiscard]] static QString failureText();

signals:
    void courseContentChanged();
    void cubitChanged();
    void selectionChanged();
    void displayKeptAwakeChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void create();
    void onSelectionChanged();
    void followWindow(QWindow* window);
    void pauseInBackground(QWindow::Visibility visibility);

    QPointer<cubits::video_player::CourseContentLink> m_courseContent;
    // The link over the screen's holder, when one is given.
    std::unique_ptr<CourseContentCubitLink> m_cubitLink;
    std::unique_ptr<cubits::video_player::VideoPlayerCubit> m_cubit;
    std::unique_ptr<VideoControlLayer> m_controls;
    DisplayWakeLock m_wake;
    QPointer<QWindow> m_topLevel;
};

} // namespace orvanta::screens::course_content::video_player
