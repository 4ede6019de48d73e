#pragma once

#include "orvanta/cubits/video_player/media_player.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::course_content::video_player {

// What a seek bar shows and does. Without a preview amount it follows the player (position, duration,
// buffer, completion); with one it shows the player's position plus that amount and follows nothing
// else. A drag shows the dragged point and seeks there on release.
class PlayerSeekBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        orvanta::cubits::video_player::MediaPlayer* player READ player WRITE setPlayer NOTIFY playerChanged)
    // A preview bar shows the player's position plus `previewAmount`.
    Q_PROPERTY(bool preview READ preview WRITE setPreview NOTIFY previewChanged)
    Q_PROPERTY(double previewAmount READ previewAmount WRITE setPreviewAmount NOTIFY previewAmountChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY shownChanged)
    // Fractions of the bar's width: the played part (the drag point while dragging) and the buffered part.
    Q_PROPERTY(double playedFraction READ playedFraction NOTIFY shownChanged)
    Q_PROPERTY(double bufferedFraction READ bufferedFraction NOTIFY shownChanged)
public:
    using Duration = std::chrono::milliseconds;

    explicit PlayerSeekBarModel(QObject* parent = nullptr);

    [[nodiscard]] cubits::video_player::MediaPlayer* player() const { return m_player; }
    void setPlayer(cubits::video_player::MediaPlayer* player);
    [[nodiscard]] bool preview() const { return m_preview; }
    void setPreview(bool preview);
    // Milliseconds.
    [[nodiscard]] double previewAmount() const { return double(m_previewAmount.count()); }
    void setPreviewAmount(double amountMs);

    [[nodiscard]] bool dragging() const { return m_dragging; }
    [[nodiscard]] double playedFraction() const;
    [[nodiscard]] double bufferedFraction() const;
    [[nodiscard]] Duration shownPosition() const { return m_position; }

    // The pointer went down at `x` of a bar `width` wide.
    Q_INVOKABLE void pointerDown(double x, double width);
    // The pointer moved to `x` while pressed.
    Q_INVOKABLE void pointerMoved(double x, double width);
    // The pointer came up: the player seeks to the drag point.
    Q_INVOKABLE void pointerUp();

signals:
    void playerChanged();
    void previewChanged();
    void previewAmountChanged();
    void shownChanged();
    // The bar's seek-start and seek-end actions.
    void seekStarted();
    void seekEnded();

private:
    void follow();
    void dragTo(double x, double width);
    void show(Duration position);

    QPointer<cubits::video_player::MediaPlayer> m_player;
    bool m_preview = false;
    Duration m_previewAmount{0};
    Duration m_position{0};
    Duration m_duration{0};
    Duration m_buffer{0};
    bool m_dragging = false;
    double m_dragFraction = 0;
};

} // namespace orvanta::screens::course_content::video_player
