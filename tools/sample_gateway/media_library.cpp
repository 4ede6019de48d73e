/*
 * Makes and caches the media the gateway serves: PNG pictures, PDF documents of fixed page counts,
 * and MP4 videos that ffmpeg makes in five qualities plus one clip. prepare draws pictures and
 * documents synchronously, drawing them all again when a hash stamp of their inputs differs and
 * only the missing ones otherwise, then starts the videos in the background; whenVideosSettled
 * lets a caller wait until the videos are ready or known to be unavailable. resolve maps a
 * request's relative path to a cached file only when the path matches the names made here. Captcha
 * images are drawn on demand.
 */
#include "media_library.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextOption>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>

#include <csignal>
#endif

namespace sample_gateway {

namespace {

// Bump when the look of the generated media changes, so caches are made anew.
constexpr int kMediaVersion = 2;
// One video to make: frame size, label text, label colour, tone frequency and length in seconds,
// 20 by default.
struct Quality {
    const char* name;
    int width;
    int height;
    const char* label;
    QRgb colour;
    int toneHz;
    int seconds = 20;
};

// qualities() lists the names in this order.
const Quality kQualities[] = {
    {"large", 1920, 1080, "1080p", 0xFFB3261E, 660},      {"medium", 1280, 720, "720p", 0xFF1E6FB3, 550},
    {"small", 854, 480, "480p", 0xFF2E7D32, 440},         {"miniSmall", 640, 360, "360p", 0xFF8E24AA, 330},
    {"veryMiniSmall", 426, 240, "240p", 0xFFEF6C00, 220},
};
// A clip of its own, 30 s in one quality, that a video item plays through to be marked read.
const Quality kClip = {"clip", 1280, 720, "720p 30s", 0xFF00796B, 500, 30};

// Turns ASCII digits into Extended Arabic-Indic digits, U+06F0 to U+06F9; for example "10" becomes
// "۱۰".
QString persianDigits(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            c = QChar(0x06F0 + (c.unicode() - '0'));
        }
    }
    return out;
}

void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QFont font(const QString& family, int pixelSize, int weight = QFont::Normal) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    return f;
}

void drawRtl(QPainter& painter, const QRectF& rect, const QString& text, Qt::Alignment alignment) {
    // Right and left as drawn, not mirrored by the text's direction.
    QTextOption option(alignment | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    painter.drawText(rect, text, option);
}

// Writes to path + ".part" and then puts it in place of path. On a failed write the ".part" file
// stays and path is left untouched.
bool writeFileAtomically(const QString& path, const QByteArray& bytes) {
    const QString part = path + QStringLiteral(".part");
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        return false;
    }
    file.close();
    QFile::remove(path);
    return QFile::rename(part, path);
}

} // namespace

MediaLibrary::MediaLibrary(QString folder, QString fontFamily, QObject* parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_fontFamily(std::move(fontFamily)) {}

// Built once, on first use.
const QStringList& MediaLibrary::qualities() {
    static const QStringList names = [] {
        QStringList out;
        for (const Quality& q : kQualities) {
            out << QString::fromLatin1(q.name);
        }
        return out;
    }();
    return names;
}

QString MediaLibrary::clipName() {
    return QString::fromLatin1(kClip.name);
}

const QList<int>& MediaLibrary::documentPageCounts() {
    // One document per count: pages-2.pdf, pages-3.pdf and pages-10.pdf.
    static const QList<int> counts{2, 3, 10};
    return counts;
}

bool MediaLibrary::prepare(const QList<Picture>& pictures, QString* error) {
    QDir root(m_folder);
    for (const char* sub : {"img", "pdf", "video"}) {
        if (!root.mkpath(QString::fromLatin1(sub))) {
            *error = QStringLiteral("cannot create %1").arg(root.filePath(QString::fromLatin1(sub)));
            return false;
        }
    }
    // Pictures and documents are redrawn when what they show changes.
    QCryptographicHash stamp(QCryptographicHash::Sha256);
    // The stamp covers the media version, the font family, and each picture's file name, title,
    // subtitle, colour and kind. A change in any of them draws every picture and document again.
    stamp.addData(QByteArray::number(kMediaVersion));
    stamp.addData(m_fontFamily.toUtf8());
    for (const Picture& picture : pictures) {
        stamp.addData((picture.fileName + picture.title + picture.subtitle + picture.colour.name()).toUtf8());
        stamp.addData(QByteArray::number(int(picture.kind)));
    }
    const QString stampPath = root.filePath(QStringLiteral("pictures.stamp"));
    QFile stampFile(stampPath);
    const QByteArray expected = stamp.result().toHex();
    // A stamp that is missing or cannot be read counts as a mismatch.
    const bool stampMatches = stampFile.open(QIODevice::ReadOnly) && stampFile.readAll() == expected;
    stampFile.close();
    for (const Picture& picture : pictures) {
        const QString path = root.filePath(QStringLiteral("img/") + picture.fileName);
        // With a matching stamp, only files that are missing are drawn.
        if ((!stampMatches || !QFileInfo::exists(path)) && !drawPicture(picture, path)) {
            *error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
    }
    for (int pages : documentPageCounts()) {
        const QString path = root.filePath(QStringLiteral("pdf/pages-%1.pdf").arg(pages));
        if ((!stampMatches || !QFileInfo::exists(path)) && !writeDocument(pages, path)) {
            *error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
    }
    // The stamp is written only after every picture and document succeeded, so a run stopped
    // midway draws them again next time.
    if (!stampMatches && !writeFileAtomically(stampPath, expected)) {
        *error = QStringLiteral("cannot write %1").arg(stampPath);
        return false;
    }
    startVideos();
    return true;
}

// Example: "video/medium.mp4" maps to video/medium.v2.mp4 in the folder, and "img/a.png" maps as
// it stands. "video/huge.mp4" or any path with ".." gives an empty string, and so does an allowed
// name whose file does not exist yet, such as a video still being made.
QString MediaLibrary::resolve(const QString& relative) const {
    // Only the files this library makes, never a path the request composes.
    static const QRegularExpression allowed(
        QStringLiteral(R"(^(img/[A-Za-z0-9_-]+\.png|pdf/pages-[0-9]+\.pdf|video/([A-Za-z]+)\.mp4)$)"));
    const auto match = allowed.match(relative);
    if (!match.hasMatch()) {
        return {};
    }
    QString file = relative;
    if (!match.captured(2).isEmpty()) {
        if (!qualities().contains(match.captured(2)) && match.captured(2) != clipName()) {
            return {};
        }
        file = QStringLiteral("video/%1.v%2.mp4").arg(match.captured(2)).arg(kMediaVersion);
    }
    const QString path = QDir(m_folder).filePath(file);
    return QFileInfo(path).isFile() ? path : QString();
}

// The action runs now unless videos are still being made; otherwise it runs once on videosSettled.
// The shared connection disconnects itself so the action runs only once, and the context's
// destruction drops it.
void MediaLibrary::whenVideosSettled(QObject* context, std::function<void()> action) {
    if (m_videoState != VideoState::Generating) {
        action();
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection =
        connect(this, &MediaLibrary::videosSettled, context, [connection, action = std::move(action)] {
            QObject::disconnect(*connection);
            action();
        });
}

void MediaLibrary::startVideos() {
    QDir root(m_folder);
    // Videos of an earlier look, and pieces of an interrupted run, are dropped.
    const QString current = QStringLiteral(".v%1.mp4").arg(kMediaVersion);
    for (const QString& file :
         QDir(root.filePath(QStringLiteral("video"))).entryList({QStringLiteral("*.mp4")}, QDir::Files)) {
        // Only names of the current version are kept. Any other .mp4, including leftover
        // ".part.mp4" files, is removed.
        if (!file.endsWith(current)) {
            QFile::remove(root.filePath(QStringLiteral("video/") + file));
        }
    }
    QList<const Quality*> missing;
    QList<const Quality*> videos;
    for (const Quality& q : kQualities) {
        videos << &q;
    }
    videos << &kClip;
    for (const Quality* q : videos) {
        if (!QFileInfo::exists(root.filePath(
                QStringLiteral("video/%1.v%2.mp4").arg(QLatin1String(q->name)).arg(kMediaVersion)))) {
            missing << q;
        }
    }
    // When nothing is missing, the state is set to Ready at once and videosSettled is still
    // emitted.
    if (missing.isEmpty()) {
        settleVideos(VideoState::Ready);
        return;
    }
    // Without ffmpeg the state becomes Unavailable and no video is made.
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        say(QStringLiteral("media: ffmpeg is not installed; the sample videos are unavailable"));
        settleVideos(VideoState::Unavailable);
        return;
    }
    say(QStringLiteral("media: making the sample videos in %1").arg(root.filePath(QStringLiteral("video"))));
    for (const Quality* q : missing) {
        const QString name = QString::fromLatin1(q->name);
        const QString labelPath = root.filePath(QStringLiteral("video/%1-label.png").arg(name));
        // The quality's own label, burnt into the picture so a change of quality is visible.
        QImage label(q->width / 3, q->height / 7, QImage::Format_ARGB32_Premultiplied);
        label.fill(Qt::transparent);
        {
            QPainter painter(&label);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath box;
            box.addRoundedRect(QRectF(label.rect()), label.height() / 5.0, label.height() / 5.0);
            painter.fillPath(box, QColor::fromRgba(q->colour));
            painter.setPen(Qt::white);
            painter.setFont(font(m_fontFamily, label.height() * 11 / 20, QFont::Bold));
            painter.drawText(label.rect(), Qt::AlignCenter,
                             QStringLiteral("%1 · %2").arg(QLatin1String(q->label), name));
        }
        if (!label.save(labelPath)) {
            say(QStringLiteral("media: cannot write %1").arg(labelPath));
            settleVideos(VideoState::Unavailable);
            return;
        }
        const QString finalPath =
            root.filePath(QStringLiteral("video/%1.v%2.mp4").arg(name).arg(kMediaVersion));
        const QString partPath = root.filePath(QStringLiteral("video/%1.part.mp4").arg(name));
        auto* process = new QProcess(this);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->setStandardOutputFile(QProcess::nullDevice());
        const QString size = QStringLiteral("%1x%2").arg(q->width).arg(q->height);
        const QString seconds = QString::number(q->seconds);
        // Input 0 is ffmpeg's test pattern at 24 fps, input 1 a sine tone, and input 2 the label
        // image, overlaid 1/24 of the frame in from the top left. A key frame every 24 frames
        // gives one a second, and -shortest ends the output with the shortest stream. The output
        // goes to the part path and is renamed only on success.
        process->setArguments({
            "-loglevel",
            "error",
            "-nostdin",
            "-y",
            "-f",
            "lavfi",
            "-i",
            QStringLiteral("testsrc=size=%1:rate=24:duration=%2").arg(size, seconds),
            "-f",
            "lavfi",
            "-i",
            QStringLiteral("sine=frequency=%1:duration=%2").arg(q->toneHz).arg(seconds),
            "-i",
            labelPath,
            "-filter_complex",
            "[0:v][2:v]overlay=x=main_w/24:y=main_h/24,format=yuv420p[v]",
            "-map",
            "[v]",
            "-map",
            "1:a",
            "-c:v",
            "libx264",
            "-preset",
            "ultrafast",
            "-g",
            "24",
            "-threads",
            "2",
            "-c:a",
            "aac",
            "-b:a",
            "64k",
            // The index first, so a player can seek over range requests before it has the whole file.
            "-movflags",
            "+faststart",
            "-shortest",
            partPath,
        });
        process->setProgram(ffmpeg);
#ifdef Q_OS_LINUX
        // ffmpeg ends with the gateway, however the gateway ends.
        process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
        connect(process, &QProcess::finished, this,
                [this, process, partPath, finalPath](int code, QProcess::ExitStatus status) {
                    videoFinished(process, partPath, finalPath, status == QProcess::NormalExit && code == 0);
                });
        // finished is not emitted when a process fails to start, so that case is handled here as a
        // failure.
        connect(process, &QProcess::errorOccurred, this,
                [this, process, partPath, finalPath](QProcess::ProcessError error) {
                    if (error == QProcess::FailedToStart) {
                        videoFinished(process, partPath, finalPath, false);
                    }
                });
        // Counted before start, so videoFinished can tell when the last process ends.
        ++m_videosRunning;
        process->start();
    }
}

// A failed exit, a failed start or a failed rename marks the run as failed and removes the part
// file. When the last process ends, the state is Unavailable if any video failed, even if others
// succeeded.
void MediaLibrary::videoFinished(QProcess* process, const QString& partPath, const QString& finalPath,
                                 bool ok) {
    process->deleteLater();
    if (!ok || !QFile::rename(partPath, finalPath)) {
        QFile::remove(partPath);
        m_videoFailed = true;
    }
    if (--m_videosRunning == 0) {
        if (m_videoFailed) {
            say(QStringLiteral("media: ffmpeg failed; the sample videos are unavailable"));
        }
        settleVideos(m_videoFailed ? VideoState::Unavailable : VideoState::Ready);
    }
}

void MediaLibrary::settleVideos(VideoState state) {
    m_videoState = state;
    emit videosSettled();
}

bool MediaLibrary::drawPicture(const Picture& picture, const QString& path) const {
    // Courses and packages get a 640x360 banner, teachers a 256x256 disc, and every other kind a
    // 96x96 disc on a transparent background.
    const bool wide = picture.kind == Picture::Kind::Course || picture.kind == Picture::Kind::Package;
    const QSize size =
        wide ? QSize(640, 360) : (picture.kind == Picture::Kind::Teacher ? QSize(256, 256) : QSize(96, 96));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(wide ? picture.colour : QColor(Qt::transparent));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (wide) {
        QLinearGradient gradient(0, 0, size.width(), size.height());
        gradient.setColorAt(0, picture.colour.lighter(135));
        gradient.setColorAt(1, picture.colour.darker(140));
        painter.fillRect(image.rect(), gradient);
        // A few soft circles, placed by the file name so each picture keeps its look between runs.
        QRandomGenerator shapes(quint32(qHash(picture.fileName)));
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 6; ++i) {
            // Circle opacity runs from 20 to 49 and radius from 30 to 139 px.
            painter.setBrush(QColor(255, 255, 255, 20 + int(shapes.bounded(30))));
            const int r = 30 + int(shapes.bounded(110));
            painter.drawEllipse(QPoint(int(shapes.bounded(size.width())), int(shapes.bounded(size.height()))),
                                r, r);
        }
        if (picture.kind == Picture::Kind::Package) {
            painter.setBrush(QColor(255, 255, 255, 235));
            // A 150x44 badge in the top right corner, inset by 24 px.
            painter.drawRoundedRect(QRectF(size.width() - 174, 24, 150, 44), 12, 12);
            painter.setPen(picture.colour.darker(150));
            painter.setFont(font(m_fontFamily, 22, QFont::Bold));
            painter.drawText(QRectF(size.width() - 174, 24, 150, 44), Qt::AlignCenter,
                             QStringLiteral("بسته آموزشی"));
        }
        painter.setPen(Qt::white);
        painter.setFont(font(m_fontFamily, 42, QFont::Bold));
        drawRtl(painter, QRectF(32, 110, size.width() - 64, 130), picture.title, Qt::AlignCenter);
        painter.setFont(font(m_fontFamily, 24));
        drawRtl(painter, QRectF(32, 250, size.width() - 64, 70), picture.subtitle, Qt::AlignCenter);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(picture.colour);
        painter.drawEllipse(image.rect().adjusted(2, 2, -2, -2));
        painter.setPen(Qt::white);
        painter.setFont(font(m_fontFamily, size.height() * 2 / 5, QFont::Bold));
        // The first letter of the name, as a placeholder portrait or icon.
        painter.drawText(image.rect(), Qt::AlignCenter, picture.title.left(1));
    }
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is encoded in memory first, so the file on disk is replaced whole.
    return image.save(&buffer, "PNG") && writeFileAtomically(path, png);
}

bool MediaLibrary::writeDocument(int pages, const QString& path) const {
    const QString part = path + QStringLiteral(".part");
    {
        QPdfWriter writer(part);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // At 96 dpi an A4 page is about 794 by 1123 painter units, with a margin of 56 on each
        // side.
        writer.setResolution(96);
        writer.setTitle(QStringLiteral("جزوه نمونه %1 صفحه‌ای")
                            .arg(persianDigits(QString::number(pages))));
        writer.setCreator(QStringLiteral("sample gateway"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            // If painting cannot begin, false is returned and the final path is left as it was.
            return false;
        }
        const QRectF page =
            QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height())).adjusted(56, 56, -56, -56);
        const QColor accent(0xFF004C52);
        // Each page has a header band, body text, a large page number and a footer reading "page n
        // of pages".
        for (int n = 1; n <= pages; ++n) {
            if (n > 1) {
                writer.newPage();
            }
            painter.fillRect(QRectF(page.left(), page.top(), page.width(), 64), accent);
            painter.setPen(Qt::white);
            painter.setFont(font(m_fontFamily, 26, QFont::Bold));
            drawRtl(painter, QRectF(page.left() + 16, page.top(), page.width() - 32, 64),
                    QStringLiteral("جزوه نمونه درس ریاضی"), Qt::AlignRight | Qt::AlignVCenter);
            painter.setPen(QColor(0xFF4A4A4A));
            painter.setFont(font(m_fontFamily, 17));
            const QString body =
                QStringLiteral("این صفحه بخشی از یک جزوه آزمایشی است "
                               "که برای آزمودن نمایش اسناد در برنامه "
                               "ساخته شده است. در هر صفحه شماره صفحه "
                               "به‌صورت درشت نوشته شده تا "
                               "جابه‌جایی میان صفحه‌ها و "
                               "بزرگ‌نمایی به‌آسانی دیده شود. "
                               "مجموعه‌ها، توابع و معادلات "
                               "درجه دوم موضوع‌های این جزوه‌اند.");
            drawRtl(painter, QRectF(page.left(), page.top() + 96, page.width(), 200), body, Qt::AlignRight);
            painter.setPen(accent);
            painter.setFont(font(m_fontFamily, 160, QFont::Black));
            painter.drawText(QRectF(page.left(), page.top() + 300, page.width(), 300), Qt::AlignCenter,
                             persianDigits(QString::number(n)));
            painter.setFont(font(m_fontFamily, 18));
            painter.drawText(
                QRectF(page.left(), page.bottom() - 40, page.width(), 40), Qt::AlignCenter,
                QStringLiteral("صفحه %1 از %2")
                    .arg(persianDigits(QString::number(n)), persianDigits(QString::number(pages))));
        }
        painter.end();
    }
    QFile::remove(path);
    return QFile::rename(part, path);
}

// An image of 180x68 with eight random lines behind the code. Each character is drawn 30 px after
// the one before, starting at x=20 on baseline 48, turned by up to 15 degrees either way. Colours
// and angles come from the global generator, so two renderings of one code differ.
QByteArray MediaLibrary::renderCaptcha(const QString& code) const {
    QImage image(180, 68, QImage::Format_RGB32);
    image.fill(QColor(0xFFF4F6F6));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    auto* random = QRandomGenerator::global();
    for (int i = 0; i < 8; ++i) {
        painter.setPen(QPen(QColor::fromHsv(int(random->bounded(360)), 90, 170), 1.5));
        painter.drawLine(QPointF(random->bounded(180.0), random->bounded(68.0)),
                         QPointF(random->bounded(180.0), random->bounded(68.0)));
    }
    painter.setFont(font(m_fontFamily, 34, QFont::Bold));
    for (int i = 0; i < code.size(); ++i) {
        painter.save();
        painter.translate(20 + i * 30, 48);
        painter.rotate(random->bounded(30.0) - 15);
        painter.setPen(QColor::fromHsv(int(random->bounded(360)), 200, 110));
        painter.drawText(0, 0, code.mid(i, 1));
        painter.restore();
    }
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace sample_gateway
