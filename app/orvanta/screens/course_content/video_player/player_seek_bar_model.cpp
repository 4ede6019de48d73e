/*
 * Turns a media player's position, duration and buffer into fractions of a seek bar, and turns
 * pointer presses on the bar into a seek. setPlayer and setPreview both cut every connection from
 * the player and call follow. follow copies the player's state and, for a normal bar, subscribes
 * to its change signals. A preview bar copies the state once and afterwards moves only through
 * setPreviewAmount. While a drag runs, the played fraction is the pointer's and position reports
 * are ignored until pointerUp seeks.
 */
#include "orvanta/screens/course_content/video_player/player_seek_bar_model.h"

#include <algorithm>
#include <cmath>

namespace orvanta::screens::course_content::video_player {

using cubits::video_player::MediaPlayer;

namespace {

// A part of the duration as a fraction of the bar, from whole milliseconds: 0 without either, at most 1.
double fraction(std::chrono::milliseconds part, std::chrono::milliseconds whole) {
    // Example: 30000 of 120000 ms gives 0.25, and a buffer past the duration gives 1.
    if (part.count() <= 0 || whole.count() <= 0) {
        return 0;
    }
    return std::clamp(double(part.count()) / double(whole.count()), 0.0, 1.0);
}

} // namespace

PlayerSeekBarModel::PlayerSeekBarModel(QObject* parent)
    : QObject(parent) {}

void PlayerSeekBarModel::setPlayer(MediaPlayer* player) {
    if (m_player == player) {
        return;
    }
    if (m_player) {
        disconnect(m_player, nullptr, this, nullptr);
    }
    m_player = player;
    follow();
    emit playerChanged();
}

void PlayerSeekBarModel::setPreview(bool preview) {
    if (m_preview == preview) {
        return;
    }
    m_preview = preview;
    if (m_player) {
        disconnect(m_player, nullptr, this, nullptr);
    }
    follow();
    emit previewChanged();
}

void PlayerSeekBarModel::setPreviewAmount(double amountMs) {
    // A non-finite amount counts as 0, and any fraction of a millisecond is cut off toward zero.
    const Duration amount{std::isfinite(amountMs) ? static_cast<qint64>(amountMs) : 0};
    if (m_previewAmount == amount) {
        return;
    }
    m_previewAmount = amount;
    if (m_preview && m_player) {
        show(m_player->position() + m_previewAmount);
    }
    emit previewAmountChanged();
}

void PlayerSeekBarModel::follow() {
    if (!m_player) {
        return;
    }
    // Both kinds of bar start from the player's state.
    m_position = m_preview ? m_player->position() + m_previewAmount : m_player->position();
    m_duration = m_player->duration();
    m_buffer = m_player->buffer();
    emit shownChanged();
    if (m_preview) {
        return;
    }
    connect(m_player, &MediaPlayer::playingChanged, this, &PlayerSeekBarModel::shownChanged);
    connect(m_player, &MediaPlayer::completedChanged, this, [this](bool completed) {
        if (completed) {
            // A completed video shows the bar back at its start.
            show(Duration{0});
        }
    });
    connect(m_player, &MediaPlayer::positionChanged, this, [this](Duration position) {
        if (!m_dragging) {
            show(position);
        }
    });
    connect(m_player, &MediaPlayer::durationChanged, this, [this](Duration duration) {
        m_duration = duration;
        emit shownChanged();
    });
    connect(m_player, &MediaPlayer::bufferChanged, this, [this](Duration buffer) {
        m_buffer = buffer;
        emit shownChanged();
    });
}

void PlayerSeekBarModel::show(Duration position) {
    m_position = position;
    emit shownChanged();
}

double PlayerSeekBarModel::playedFraction() const {
    return m_dragging ? m_dragFraction : fraction(m_position, m_duration);
}

double PlayerSeekBarModel::bufferedFraction() const {
    return fraction(m_buffer, m_duration);
}

void PlayerSeekBarModel::dragTo(double x, double width) {
    m_dragging = true;
    // Example: x 150 on a bar 600 wide gives 0.25. An x past either end is clamped, and a zero or
    // negative width gives 0.
    m_dragFraction = width > 0 && std::isfinite(x) ? std::clamp(x / width, 0.0, 1.0) : 0.0;
    emit shownChanged();
}

void PlayerSeekBarModel::pointerDown(double x, double width) {
    emit seekStarted();
    dragTo(x, width);
}

void PlayerSeekBarModel::pointerMoved(double x, double width) {
    dragTo(x, width);
}

void PlayerSeekBarModel::pointerUp() {
    // A release with no drag behind it neither signals nor seeks.
    if (!m_dragging) {
        return;
    }
    emit seekEnded();
    // Example: a 120000 ms duration at fraction 0.25 seeks to 30000 ms. The shown position takes
    // the target at once, before the player reports its new position.
    const Duration target{static_cast<qint64>(double(m_duration.count()) * m_dragFraction)};
    m_position = target;
    m_dragging = false;
    if (m_player) {
        m_player->seek(target);
    }
    emit shownChanged();
}

} // namespace orvanta::screens::course_content::video_player
