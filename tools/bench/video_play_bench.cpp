// Plays one stream through the application's video view, for the CPU figure of tools/bench.sh: the real
// VideoPlayerView (its state holder, control layer and watermark) over the real media and video-output
// plug-ins (libmpv rendering through OpenGL into the Qt Quick scene), in a window of the given size that
// the view fills. Writes "playing" once the picture moves, then plays until it is ended; the CPU time is
// read from outside.
//
//   lumora_video_play_bench <stream url> <width>x<height> [--shot FILE.png]
#include "video_view_bench.h"

#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QStringList size = arguments.value(2).split(u'x');
    const int width = size.value(0).toInt();
    const int height = size.value(1).toInt();
    QString shot;
    if (arguments.size() == 5 && arguments[3] == QLatin1String("--shot")) {
        shot = arguments[4];
    }
    if ((arguments.size() != 3 && shot.isEmpty()) || width <= 0 || height <= 0) {
        std::fputs("usage: lumora_video_play_bench <stream url> <width>x<height> [--shot FILE.png]\n",
                   stderr);
        return 2;
    }
    bench::VideoViewBench bench(arguments[1], QSize(width, height));
    testing_support::VideoViewWindow& window = bench.window();
    if (!bench.showView(QSize(width, height))) {
        return 1;
    }
    if (!bench.playUntilMoving("video play bench")) {
        return 1;
    }
    std::puts("playing");
    std::fflush(stdout);
    if (!shot.isEmpty()) {
        QTimer::singleShot(3000, &application, [&] { window.window()->grabWindow().save(shot); });
    }
    return QGuiApplication::exec();
}
