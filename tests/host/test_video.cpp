/*
 * Builds a test video by running ffmpeg on lavfi sources, then reads the written file back whole.
 */
#include "test_video.h"

#include <QDir>
#include <QFile>
#include <QProcess>

QByteArray makeTestVideo(const QString& folder, double seconds, bool withSound) {
    const QString file =
        QDir(folder).filePath(withSound ? QStringLiteral("video-sound.mp4") : QStringLiteral("video.mp4"));
    QStringList arguments{"-hide_banner",
                          "-loglevel",
                          "error",
                          "-f",
                          "lavfi",
                          "-i",
                          QStringLiteral("color=c=red:s=160x120:r=25:d=%1").arg(seconds)};
    if (withSound) {
        arguments << "-f"
                  << "lavfi"
                  << "-i" << QStringLiteral("sine=frequency=440:duration=%1").arg(seconds) << "-c:a"
                  << "aac";
    }
    // The box paints rows 60 to 119 blue over the red source, so the top half stays red; a
    // keyframe every 5 frames and +faststart's front index let a streaming player start and seek
    // early.
    arguments << "-vf"
              << "drawbox=x=0:y=60:w=160:h=60:color=blue:t=fill"
              << "-c:v"
              << "mpeg4"
              << "-q:v"
              << "2"
              << "-g"
              << "5"
              << "-movflags"
              << "+faststart"
              << "-y" << file;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    // A missing ffmpeg, a run past 30 seconds or a nonzero exit all give the empty array.
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0) {
        return {};
    }
    QFile video(file);
    return video.open(QIODevice::ReadOnly) ? video.readAll() : QByteArray();
}
