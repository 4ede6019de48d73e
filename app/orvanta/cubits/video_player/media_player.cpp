/*
 * Holds the state setters: each stores a new value and emits its report only when the value
 * differs, so receivers never see a repeated value.
 */
#include "orvanta/cubits/video_player/media_player.h"

namespace orvanta::cubits::video_player {

namespace {

// `report` is a pointer to the signal member, called through the player; setPlaying(true) twice in
// a row emits playingChanged(true) once.
template <class T, class Report> void change(MediaPlayer* player, T& member, T value, Report report) {
    if (member != value) {
        member = value;
        emit(player->*report)(value);
    }
}

} // namespace

void MediaPlayer::setPosition(Duration position) {
    change(this, m_position, position, &MediaPlayer::positionChanged);
}

void MediaPlayer::setDuration(Duration duration) {
    change(this, m_duration, duration, &MediaPlayer::durationChanged);
}

void MediaPlayer::setBuffer(Duration buffer) {
    change(this, m_buffer, buffer, &MediaPlayer::bufferChanged);
}

void MediaPlayer::setPlaying(bool playing) {
    change(this, m_playing, playing, &MediaPlayer::playingChanged);
}

void MediaPlayer::setCompleted(bool completed) {
    change(this, m_completed, completed, &MediaPlayer::completedChanged);
}

void MediaPlayer::setBuffering(bool buffering) {
    change(this, m_buffering, buffering, &MediaPlayer::bufferingChanged);
}

// Rates compare as doubles, so any different value is reported, however small the difference.
void MediaPlayer::setRateValue(double rate) {
    change(this, m_rate, rate, &MediaPlayer::rateChanged);
}

void MediaPlayer::setItemCount(int count) {
    change(this, m_itemCount, count, &MediaPlayer::itemCountChanged);
}

} // namespace orvanta::cubits::video_player
