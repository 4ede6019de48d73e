// Opens and closes the application's video view on one stream, over and over, as a learner going from one
// video to the next: the real VideoPlayerView over the real media and video-output plug-ins, in a process
// set up as the host sets up its own. Each cycle makes the view, plays until the picture moves, then
// removes the view and lets the scene drop what drew it. Prints the resident memory, the threads and the
// open descriptors before the first open, after the first cycle and after the last, and the ratio of the
// last cycle's memory to the first's.
//
//   lumora_video_cycles_bench <stream url> [--cycles N]
#include "video_view_bench.h"

#include "platform/host_platform.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

namespace {

struct Usage {
    double rssMb = 0;
    int threads = 0;
    int descriptors = 0;
};

int entries(const QString& folder) {
    return int(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

Usage usage() {
    Usage now;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:")) {
                now.rssMb = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
            }
        }
    }
    now.threads = entries(QStringLiteral("/proc/self/task"));
    now.descriptors = entries(QStringLiteral("/proc/self/fd"));
    return now;
}

void print(const char* when, const Usage& at) {
    std::printf("%-26s rss %8.1f MB  threads %3d  descriptors %3d\n", when, at.rssMb, at.threads,
                at.descriptors);
    std::fflush(stdout);
}

// Lets the scene draw twice, so the render thread lets go of what a removed view drew with.
bool settleScene(QQuickWindow* window) {
    for (int frame = 0; frame < 2; ++frame) {
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        window->update();
        if (!swapped.wait(5000)) {
            return false;
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // The process as the host's start makes it.
    host_platform::PrepareProcessHeap();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    int cycles = 200;
    if (arguments.size() == 4 && arguments[2] == QLatin1String("--cycles")) {
        cycles = arguments[3].toInt();
    } else if (arguments.size() != 2) {
        cycles = 0;
    }
    if (cycles < 1) {
        std::fputs("usage: lumora_video_cycles_bench <stream url> [--cycles N]\n", stderr);
        return 2;
    }
    constexpr int kWidth = 960;
    constexpr int kHeight = 540;
    bench::VideoViewBench bench(arguments[1], QSize(kWidth, kHeight));
    testing_support::VideoViewWindow& window = bench.window();

    print("before the first view", usage());
    Usage first;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        if (!bench.showView(QSize(kWidth, kHeight))) {
            return 1;
        }
        if (!bench.playUntilMoving("video cycles bench")) {
            return 1;
        }
        window.removeView();
        if (!settleScene(window.window())) {
            std::fputs("video cycles bench: the scene stopped drawing\n", stderr);
            return 1;
        }
        const Usage now = usage();
        if (cycle == 1) {
            first = now;
            print("after the first cycle", now);
        } else if (cycle == cycles) {
            print(qPrintable(QStringLiteral("after cycle %1").arg(cycle)), now);
            std::printf("%-44s %8.1f MB %8.1f MB %8.2f\n", "video open/close RSS, last / first cycle",
                        now.rssMb, first.rssMb, now.rssMb / first.rssMb);
            std::printf("%-44s %8d threads %8d threads %+4d\n",
                        "video open/close threads, last / first cycle", now.threads, first.threads,
                        now.threads - first.threads);
            std::printf("%-44s %8d fds %8d fds %+4d\n", "video open/close descriptors, last / first",
                        now.descriptors, first.descriptors, now.descriptors - first.descriptors);
        } else if (cycle % 25 == 0) {
            print(qPrintable(QStringLiteral("after cycle %1").arg(cycle)), now);
        }
    }
    return 0;
}
