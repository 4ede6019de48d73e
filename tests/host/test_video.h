#pragma once

#include <QByteArray>
#include <QString>

// A video made by ffmpeg in `folder`: `seconds` long at 160 x 120, red above and blue below, so that the
// orientation of a frame shows in a grab; with a sound track of a 440 Hz tone when `withSound`. Empty when
// ffmpeg fails.
QByteArray makeTestVideo(const QString& folder, double seconds, bool withSound = false);
