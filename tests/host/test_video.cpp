#include "test_video.h"

#include <QDir>
#include <QFile>
#include <QProcess>

QByteArray makeTestVideo(const QString& folder, double seconds) {
    const QString file = QDir(folder).filePath(QStringLiteral("video.mp4"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                  QStringLiteral("color=c=red:s=160x120:r=25:d=%1").arg(seconds), "-vf",
                  "drawbox=x=0:y=60:w=160:h=60:color=blue:t=fill", "-c:v", "mpeg4", "-q:v", "2", "-g", "5",
                  "-movflags", "+faststart", "-y", file});
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0) {
        return {};
    }
    QFile video(file);
    return video.open(QIODevice::ReadOnly) ? video.readAll() : QByteArray();
}
