/*
 * Wires a video view to its course content and builds its VideoPlayerCubit and VideoControlLayer
 * once the component is complete and a link with a selected session file exists, whichever comes
 * last. The link is either one given directly or the one wrapping the screen's cubit, and a
 * selection change from either calls the build again, which returns early once a cubit exists.
 * Each dependency comes from the view services, falling back to the app root's own. After
 * building, the scope follows the top-level window to pause playback there and mirrors the
 * player's playing state into the display wake lock.
 */
#include "orvanta/screens/course_content/video_player/video_player_scope.h"

#include "app_services/app_services.h"
#include "orvanta/cubits/video_player/engine_media_player.h"
#include "orvanta/cubits/video_player/random_source.h"
#include "orvanta/cubits/video_player/watched_fifths_database.h"
#include "orvanta/screens/course_content/video_player/video_player_view_services.h"

#include "engine/service_registry.h"
#include "engine/services/media_service.h"
#include "engine/services/video_output_service.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>

namespace orvanta::screens::course_content::video_player {

using cubits::video_player::CourseContentLink;
using cubits::video_player::MediaPlayer;
using cubits::video_player::VideoPlayerCubit;
using cubits::video_player::VideoPlayerDependencies;

// The cubit link exists from construction, so link() and courseContentCubit() can dereference it
// without a null check; its selection signal is connected once for the scope's whole life.
VideoPlayerScope::VideoPlayerScope(QQuickItem* parent)
    : QQuickItem(parent)
    , m_cubitLink(std::make_unique<CourseContentCubitLink>()) {
    connect(m_cubitLink.get(), &CourseContentLink::selectionChanged, this,
            &VideoPlayerScope::onSelectionChanged);
}

VideoPlayerScope::~VideoPlayerScope() {
    // If closing the cubit below emits playingChanged(false), the lambda then finds the lock
    // already released and emits nothing.
    m_wake.setHeld(false);
    // Closed now; deleted once the view's bindings have let go of them.
    if (m_controls) {
        // The controls were built over the cubit pointer, so they are disposed before the cubit is
        // closed; release() hands each object to deleteLater instead of the unique_ptr deleting it
        // at once.
        m_controls->dispose();
        m_controls.release()->deleteLater();
    }
    if (m_cubit) {
        m_cubit->close();
        m_cubit.release()->deleteLater();
    }
}

// Reported as courseContentChanged, the same signal as the other property, since both feed link().
void VideoPlayerScope::setCourseContentCubit(cubits::course_content::CourseContentCubit* cubit) {
    if (m_cubitLink->cubit() == cubit) {
        return;
    }
    m_cubitLink->setCubit(cubit);
    emit courseContentChanged();
}

void VideoPlayerScope::setCourseContent(CourseContentLink* courseContent) {
    if (m_courseContent == courseContent) {
        return;
    }
    // Only the old link's connections to this scope are dropped, so its selection changes stop
    // reaching onSelectionChanged.
    if (m_courseContent) {
        disconnect(m_courseContent, nullptr, this, nullptr);
    }
    m_courseContent = courseContent;
    if (m_courseContent) {
        connect(m_courseContent, &CourseContentLink::selectionChanged, this,
                &VideoPlayerScope::onSelectionChanged);
    }
    emit courseContentChanged();
    // Called at once so title and description refresh and creation is retried with the new link.
    onSelectionChanged();
}

CourseContentLink* VideoPlayerScope::link() const {
    if (m_courseContent) {
        return m_courseContent;
    }
    // The wrapping link counts only while a cubit is set on it; otherwise null, and create() does
    // nothing.
    return m_cubitLink->cubit() ? m_cubitLink.get() : nullptr;
}

void VideoPlayerScope::onSelectionChanged() {
    emit selectionChanged();
    // The selection may come after the view was made.
    if (isComponentComplete()) {
        create();
    }
}

void VideoPlayerScope::componentComplete() {
    QQuickItem::componentComplete();
    create();
}

void VideoPlayerScope::create() {
    // One holder per view: the file is the one selected when the view was made.
    CourseContentLink* const courseContent = link();
    // An existing cubit stops any rebuild, so a later selection change keeps the current player;
    // with no link or no selected file nothing is made, and a later selection retries.
    if (m_cubit || !courseContent || !courseContent->selectedSessionFile()) {
        return;
    }
    app_services::AppServices& root = app_services::AppServices::instance();
    const VideoPlayerViewServices& services = root.videoPlayerViews();
    const engine::ServiceRegistry* platform = services.platform ? services.platform : root.platformServices();
    VideoPlayerDependencies dependencies;
    dependencies.clock = services.clock ? services.clock : &root.clock();
    dependencies.random = services.random ? services.random : &root.randomSource();
    dependencies.database = services.database ? services.database : &root.watchedFifthsDatabase();
    // Called only when set; otherwise the cubit gets no learner id.
    dependencies.learnerSub = services.learnerSub ? services.learnerSub() : std::nullopt;
    if (services.createPlayer) {
        dependencies.createPlayer = services.createPlayer;
    } else {
        // With no platform registry both services are null and are passed to
        // EngineMediaPlayer::create as null.
        engine::MediaService* media = platform ? platform->get<engine::MediaService>() : nullptr;
        engine::VideoOutputService* output = platform ? platform->get<engine::VideoOutputService>() : nullptr;
        dependencies.createPlayer = [media, output] {
            return cubits::video_player::EngineMediaPlayer::create(media, output);
        };
    }
    const models::PeopleInfo learner = services.learner ? services.learner() : models::PeopleInfo{};
    m_cubit = std::make_unique<VideoPlayerCubit>(
        learner, courseContent, *courseContent->selectedSessionFile(), std::move(dependencies));
    // Example: with no interval set and a desktop double-click interval of 400 ms, the controls
    // get 400 ms.
    const auto interval = services.doubleTapInterval.value_or(
        std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
    m_controls = std::make_unique<VideoControlLayer>(m_cubit.get(), m_cubit->clock(), platform, interval);

    connect(&m_cubit->player(), &MediaPlayer::playingChanged, this, [this](bool playing) {
        // Only an actual change touches the lock, so displayKeptAwakeChanged fires once per start
        // or stop.
        if (m_wake.isHeld() != playing) {
            m_wake.setHeld(playing);
            emit displayKeptAwakeChanged();
        }
    });
    // Connects to the window the item is already in; itemChange handles later moves.
    followWindow(window());
    emit cubitChanged();
}

void VideoPlayerScope::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        followWindow(value.window);
    }
}

void VideoPlayerScope::followWindow(QWindow* window) {
    // The view may sit in a window embedded in the main window: the top-level one is minimised.
    while (window && window->parent()) {
        window = window->parent();
    }
    // Same top-level window as before: returns, so repeated calls add no duplicate connection.
    if (window == m_topLevel) {
        return;
    }
    if (m_topLevel) {
        disconnect(m_topLevel, nullptr, this, nullptr);
    }
    m_topLevel = window;
    if (m_topLevel) {
        connect(m_topLevel, &QWindow::visibilityChanged, this, &VideoPlayerScope::pauseInBackground);
    }
}

void VideoPlayerScope::pauseInBackground(QWindow::Visibility visibility) {
    // Paused in the background and left paused on return.
    if (m_cubit && !m_cubit->isClosed() &&
        (visibility == QWindow::Minimized || visibility == QWindow::Hidden)) {
        m_cubit->player().pause();
    }
}

QString VideoPlayerScope::failureText() {
    return QStringLiteral("محتوای مورد نظر شما در دسترس نیست. لطفاً برای رفع این مشکل، با تیم پشتیبانی در "
                          "ارتباط باشید.");
}

QString VideoPlayerScope::title() const {
    const CourseContentLink* courseContent = link();
    const models::SessionFile* file = courseContent ? courseContent->selectedSessionFile() : nullptr;
    // Empty when there is no link, no selected file or no title.
    return file ? file->title.value_or(QString()) : QString();
}

QString VideoPlayerScope::description() const {
    const CourseContentLink* courseContent = link();
    const models::SessionFile* file = courseContent ? courseContent->selectedSessionFile() : nullptr;
    // Empty when there is no link, no selected file or no description.
    return file ? file->description.value_or(QString()) : QString();
}

} // namespace orvanta::screens::course_content::video_player
