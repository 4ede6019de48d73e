#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QProcess;

namespace sample_gateway {

// A picture the sample data refers to, drawn once and cached.
struct Picture {
    enum class Kind { Course, Package, Teacher, Icon };
    Kind kind = Kind::Course;
    QString fileName; // below img/
    QString title;
    QString subtitle;
    QColor colour;
};

// The media of the sample data in the cache folder: pictures and PDF documents drawn with Qt, one test
// video in five qualities and a 30 s clip, made by ffmpeg. Everything is made on the first start and reused
// after.
class MediaLibrary : public QObject {
    Q_OBJECT
public:
    enum class VideoState { Generating, Ready, Unavailable };

    MediaLibrary(QString folder, QString fontFamily, QObject* parent = nullptr);

    // Draws what is missing of the pictures and documents (a fraction of a second) and starts the videos
    // in the background. False, with a message, when the folder cannot be written.
    bool prepare(const QList<Picture>& pictures, QString* error);

    [[nodiscard]] VideoState videoState() const { return m_videoState; }
    // Runs `action` once the videos are ready or known to be unavailable (at once when they are).
    void whenVideosSettled(QObject* context, std::function<void()> action);

    // The file behind a path below /media/, or empty when there is none.
    [[nodiscard]] QString resolve(const QString& relative) const;

    // The five qualities from the highest to the lowest, as the answers name them.
    static const QStringList& qualities();
    // The name of the 30 s clip (video/<name>.mp4), made beside the qualities.
    static QString clipName();
    // Page counts of the generated documents (pdf/pages-N.pdf).
    static const QList<int>& documentPageCounts();

    // A captcha picture of `code`, as PNG.
    [[nodiscard]] QByteArray renderCaptcha(const QString& code) const;

signals:
    void videosSettled();

private:
    bool drawPicture(const Picture& picture, const QString& path) const;
    bool writeDocument(int pages, const QString& path) const;
    void startVideos();
    void videoFinished(QProcess* process, const QString& partPath, const QString& finalPath, bool ok);
    void settleVideos(VideoState state);

    QString m_folder;
    QString m_fontFamily;
    VideoState m_videoState = VideoState::Generating;
    int m_videosRunning = 0;
    bool m_videoFailed = false;
};

} // namespace sample_gateway
