#include <malloc.h>
// Frame times while a course's session list of 200 sessions (10 files each) scrolls at a steady speed,
// against a floor: a bare ListView of as many rows of the same height, each a plain text of the same
// title, in the same window (style, font, mirroring) at the same size. With --sessions N (more than 200)
// the course is a long one as the gateway sends it (longCourseAnswer: two files a session, every key
// filled in).
//
//   lumora_list_scroll_bench --app|--floor [--sessions N] [--list WxH] [--seconds S] [--speed PX_PER_S]
//                            [--shot FILE.png]
//   lumora_list_scroll_bench --panel [--sessions N]
//
// The floor's list takes the size the app run reports for its own (--list).
//
// --panel: the time from the course's answer (its last byte in the client's hands) to the first frame that
// shows its session list, against the raw JSON parse of the same answer's bytes (the median of three, in
// the same process): "panel" and "parse", each in milliseconds of wall time and of the GUI thread's CPU
// time (which a loaded machine leaves as it is); then the time from asking for the course, which adds
// the transfer over loopback, and the peak resident memory.
//
// The app run is the real course content screen from the real route table, fed by the real client from
// a gateway on loopback. Both runs use the basic render loop with the swap interval 0, and each frame
// moves the list by the time since the start times the speed and asks for the next frame once the last
// one is on the screen: the time between two swaps is then all one frame costs, the GUI thread's work
// (delegates made and laid out) and the rendering, without a display's refresh in it.
#include "course_fixture.h"
#include "course_window.h"

#include "orvanta/routes/router.h"
#include "platform/host_platform.h"
#include "zentrel_network/api_base_helper.h"

#include "orvanta/models/course_content_model.h"
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkReply>
#include <QQmlProperty>
#include <QSet>
#include <QSurfaceFormat>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace course_content_test;

namespace {

constexpr int kSessions = 200;
constexpr int kFilesEach = 10;
constexpr int kWidth = 1400;
constexpr int kHeight = 720;

QString sessionTitle(int s) {
    return QStringLiteral("جلسه %1: مرور مفاهیم و حل تمرین‌های فصل %2")
        .arg(s)
        .arg(1 + s % 12);
}

QByteArray courseOf(int count) {
    if (count != kSessions) {
        return longCourseAnswer(count, 2);
    }
    Json sessions = Json::array();
    for (int s = 1; s <= kSessions; ++s) {
        Json files = Json::array();
        for (int f = 1; f <= kFilesEach; ++f) {
            FileSpec spec;
            spec.id = s * 100 + f;
            spec.fileType = (f - 1) % 7;
            spec.doneStatus = (s + f) % 3;
            spec.order = f;
            spec.title = QStringLiteral("بخش %1 از جلسه %2: ویدیو، جزوه و تمرین").arg(f).arg(s);
            files.push_back(sessionFile(spec));
        }
        sessions.push_back(session(s, s, sessionTitle(s), std::move(files)));
    }
    return courseAnswer(std::move(sessions));
}

// The list and the window it is in, ready to scroll.
struct Subject {
    QQuickWindow* window = nullptr;
    QQuickItem* list = nullptr;
};

struct Figures {
    std::vector<double> frameMs;
    double listWidth = 0;
    double listHeight = 0;
    int count = 0;
};

double percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return NAN;
    }
    std::sort(values.begin(), values.end());
    const auto rank = size_t(std::ceil(p * double(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

// Scrolls `list` down and up again at `speed` px/s for `seconds`, one move per frame.
Figures scroll(const Subject& subject, double seconds, double speed, const QString& shot) {
    Figures figures;
    QQuickItem* list = subject.list;
    figures.listWidth = list->width();
    figures.listHeight = list->height();
    figures.count = QQmlProperty::read(list, QStringLiteral("count")).toInt();

    const auto top = [list] {
        return QQmlProperty::read(list, QStringLiteral("originY")).toDouble() -
               QQmlProperty::read(list, QStringLiteral("topMargin")).toDouble();
    };
    const auto bottom = [list, &top] {
        return top() + QQmlProperty::read(list, QStringLiteral("contentHeight")).toDouble() +
               QQmlProperty::read(list, QStringLiteral("topMargin")).toDouble() +
               QQmlProperty::read(list, QStringLiteral("bottomMargin")).toDouble() - list->height();
    };
    list->setProperty("contentY", top());

    QElapsedTimer clock;
    qint64 last = -1;
    bool done = false;
    bool shotTaken = shot.isEmpty();
    QObject guard;
    QObject::connect(subject.window, &QQuickWindow::frameSwapped, &guard, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0) {
            figures.frameMs.push_back(double(now - last) / 1e6);
        }
        last = now;
        const double elapsed = double(now) / 1e9;
        if (elapsed >= seconds) {
            done = true;
            return;
        }
        // After the swap, as the next frame's first step: the list moves, then the frame is asked for.
        QMetaObject::invokeMethod(
            &guard,
            [&, elapsed] {
                if (!shotTaken && elapsed >= seconds / 4) {
                    shotTaken = true;
                    subject.window->grabWindow().save(shot);
                }
                // Down and up again: a triangle wave over the list's range.
                const double range = std::max(1.0, bottom() - top());
                double travelled = std::fmod(elapsed * speed, 2 * range);
                if (travelled > range) {
                    travelled = 2 * range - travelled;
                }
                list->setProperty("contentY", top() + travelled);
                subject.window->update();
            },
            Qt::QueuedConnection);
    });
    clock.start();
    subject.window->update();
    if (!QTest::qWaitFor([&] { return done; }, int(seconds * 1000) + 30000)) {
        // Too few frames for a figure: the caller reports the run as failed.
        figures.frameMs.clear();
    }
    return figures;
}

int usage() {
    std::fputs("usage: lumora_list_scroll_bench --app|--floor [--sessions N] [--list WxH] [--seconds S] "
               "[--speed PX_PER_S] [--shot FILE]\n"
               "       lumora_list_scroll_bench --panel [--sessions N]\n",
               stderr);
    return 2;
}

// The course content screen over a fake gateway that answers with `answer`.
std::unique_ptr<CourseWindow> courseScreen(const QByteArray& answer) {
    auto course = std::make_unique<CourseWindow>();
    course->gateway.on(
        "GET", "/People/api/People/GetById?peopleId=",
        testing_support::FakeResponse::json(
            200, R"({"data":{"peopleInfo":{"fullName":"سارا محمدی","mobile":"09120000567"}}})"));
    course->gateway.on("POST", kSessionDetails, testing_support::FakeResponse::json(200, answer));
    course->gateway.on("POST", kInProgress, testing_support::FakeResponse::json(200, R"({"data":true})"));
    course->gateway.on("POST", kRead, testing_support::FakeResponse::json(200, R"({"data":true})"));
    return course;
}

// The shown session list once it holds `count` tiles; null when it does not within the time.
QQuickItem* filledList(const CourseWindow& course, int count, int timeoutMs) {
    QQuickItem* list = nullptr;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const auto lists = course.findVisible(QStringLiteral("CoursesListExpanded"));
            list = !lists.isEmpty() &&
                           QQmlProperty::read(lists.first(), QStringLiteral("count")).toInt() == count
                       ? lists.first()
                       : nullptr;
            return list != nullptr;
        },
        timeoutMs));
    return list;
}

// The CPU time this thread has used, in nanoseconds: what a figure costs whatever else the machine runs.
qint64 threadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double peakRssMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:")) {
                return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
            }
        }
    }
    return NAN;
}

// Answer to panel for a course of `sessions`, against the raw parse of the same bytes.
int panel(int sessions) {
    const QByteArray answer = courseOf(sessions);
    std::vector<double> parses;
    std::vector<double> parseCpu;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer clock;
        const qint64 cpu = threadCpuNs();
        clock.start();
        const Json parsed = Json::parse(answer.begin(), answer.end());
        parses.push_back(double(clock.nsecsElapsed()) / 1e6);
        parseCpu.push_back(double(threadCpuNs() - cpu) / 1e6);
        // What was parsed is used, so the parse is not left out.
        if (parsed.size() != 5) {
            return 1;
        }
    }
    // The screen's own first showing (its QML, the fonts, the pictures) goes before: one session.
    auto course = courseScreen(courseOf(1));
    if (!course->show(kWidth, kHeight) || !course->router().toNamed(QStringLiteral("/course_content/501")) ||
        !filledList(*course, 1, 30000)) {
        std::fputs("list scroll bench: the course content screen does not show\n", stderr);
        return 1;
    }
    course->router().back();
    if (!QTest::qWaitFor([&] { return !course->window().find("CourseContentScreen"); }, 10000)) {
        return 1;
    }
    course->gateway.on("POST", kSessionDetails, testing_support::FakeResponse::json(200, answer));
    QElapsedTimer clock;
    bool listed = false;
    qint64 shownAt = -1;
    qint64 answeredAt = -1;
    // The work between them: the GUI thread does all of it here (the basic render loop).
    qint64 shownCpu = -1;
    qint64 answeredCpu = -1;
    QObject guard;
    QObject::connect(course->window().window(), &QQuickWindow::frameSwapped, &guard, [&] {
        if (listed && shownAt < 0) {
            shownAt = clock.nsecsElapsed();
            shownCpu = threadCpuNs();
        }
    });
    // The answer is in once its reply has received its last byte, which it reports before it finishes.
    QSet<QNetworkReply*> followed;
    QObject::connect(&course->gateway, &testing_support::FakeGateway::requestReceived, &guard, [&] {
        for (QNetworkReply* reply : course->client().findChildren<QNetworkReply*>()) {
            if (reply->url().path() == QLatin1String(kSessionDetails) && !followed.contains(reply)) {
                followed.insert(reply);
                QObject::connect(reply, &QNetworkReply::downloadProgress, &guard,
                                 [&](qint64 received, qint64 total) {
                                     if (received == total && answeredAt < 0) {
                                         answeredAt = clock.nsecsElapsed();
                                         answeredCpu = threadCpuNs();
                                     }
                                 });
            }
        }
    });
    clock.start();
    if (!course->router().toNamed(QStringLiteral("/course_content/501"))) {
        return 1;
    }
    if (!filledList(*course, sessions, 300000)) {
        std::fputs("list scroll bench: the session list never filled\n", stderr);
        return 1;
    }
    listed = true;
    course->window().window()->update();
    if (!QTest::qWaitFor([&] { return shownAt >= 0; }, 10000) || answeredAt < 0) {
        std::fputs("list scroll bench: the answer or the panel's frame was not seen\n", stderr);
        return 1;
    }
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer c;
        c.start();
        const qint64 cpu0 = threadCpuNs();
        auto m = orvanta::models::CourseContentModel::fromMap(zentrel_network::wire::decodeObject(answer));
        const double w = c.nsecsElapsed() / 1e6, cc = (threadCpuNs() - cpu0) / 1e6;
        c.restart();
        const qint64 cpu1 = threadCpuNs();
        const Json raw = Json::parse(answer.begin(), answer.end());
        std::fprintf(stderr, "PHASE after: read %.1f ms (cpu %.1f) raw %.1f ms (cpu %.1f)\n", w, cc,
                     c.nsecsElapsed() / 1e6, (threadCpuNs() - cpu1) / 1e6);
    }
    std::printf(
        "panel %d sessions %.0f bytes panel %.1f ms cpu %.1f ms parse %.1f ms cpu %.1f ms request %.1f ms "
        "peak %.0f MB\n",
        sessions, double(answer.size()), double(shownAt - answeredAt) / 1e6,
        double(shownCpu - answeredCpu) / 1e6, percentile(parses, 0.5), percentile(parseCpu, 0.5),
        double(shownAt) / 1e6, peakRssMb());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The process as the host's start makes it.
    if (!qEnvironmentVariableIsSet("EXP_NOHEAP"))
        host_platform::PrepareProcessHeap();
    if (qEnvironmentVariableIsSet("EXP_MXFAST"))
        mallopt(M_MXFAST, qEnvironmentVariableIntValue("EXP_MXFAST"));
    if (qEnvironmentVariableIsSet("EXP_TRIM"))
        mallopt(M_TRIM_THRESHOLD, qEnvironmentVariableIntValue("EXP_TRIM") * 1024 * 1024);
    // One thread for the GUI and the rendering, not held to a refresh rate: see above.
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication application(argc, argv);

    bool app = false;
    bool floor = false;
    bool panelRun = false;
    int sessions = kSessions;
    double seconds = 8;
    double speed = 2000;
    QString shot;
    int listWidth = 340;
    int listHeight = 656;
    const QStringList arguments = QCoreApplication::arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--app")) {
            app = true;
        } else if (argument == QLatin1String("--floor")) {
            floor = true;
        } else if (argument == QLatin1String("--panel")) {
            panelRun = true;
        } else if (argument == QLatin1String("--sessions") && hasValue) {
            sessions = arguments[++i].toInt();
        } else if (argument == QLatin1String("--seconds") && hasValue) {
            seconds = arguments[++i].toDouble();
        } else if (argument == QLatin1String("--speed") && hasValue) {
            speed = arguments[++i].toDouble();
        } else if (argument == QLatin1String("--list") && hasValue) {
            const QStringList size = arguments[++i].split(u'x');
            listWidth = size.value(0).toInt();
            listHeight = size.value(1).toInt();
        } else if (argument == QLatin1String("--shot") && hasValue) {
            shot = arguments[++i];
        } else {
            return usage();
        }
    }
    if (sessions < 1) {
        return usage();
    }
    if (panelRun) {
        return app || floor ? usage() : panel(sessions);
    }
    if (app == floor || seconds <= 0 || speed <= 0 || listWidth <= 0 || listHeight <= 0) {
        return usage();
    }

    Subject subject;
    std::unique_ptr<CourseWindow> course;
    std::unique_ptr<testing_support::TestWindow> bare;
    if (app) {
        course = courseScreen(courseOf(sessions));
        if (!course->show(kWidth, kHeight) ||
            !course->router().toNamed(QStringLiteral("/course_content/501"))) {
            std::fputs("list scroll bench: the course content screen does not show\n", stderr);
            return 1;
        }
        // Loaded, and its list made.
        QQuickItem* list = filledList(*course, sessions, 300000);
        if (!list) {
            std::fputs("list scroll bench: the session list never filled\n", stderr);
            return 1;
        }
        subject = {course->window().window(), list};
    } else {
        // Rows of a collapsed tile's height, the header and the line below it.
        QByteArray titles = "[";
        for (int s = 1; s <= sessions; ++s) {
            titles += (s > 1 ? ",\"" : "\"") + sessionTitle(s).toUtf8() + '"';
        }
        titles += ']';
        bare = std::make_unique<testing_support::TestWindow>();
        const QByteArray body = "ListView {\n"
                                "  objectName: \"FloorList\"\n"
                                "  width: " +
                                QByteArray::number(listWidth) +
                                "; height: " + QByteArray::number(listHeight) +
                                "\n"
                                "  clip: true\n"
                                "  model: " +
                                titles +
                                "\n"
                                "  delegate: Text {\n"
                                "    required property string modelData\n"
                                "    width: ListView.view.width; height: 65\n"
                                "    text: modelData\n"
                                "    verticalAlignment: Text.AlignVCenter\n"
                                "  }\n"
                                "}\n";
        if (!bare->load("", body, kWidth, kHeight)) {
            return 1;
        }
        subject = {bare->window(), bare->find(QStringLiteral("FloorList"))};
    }

    const Figures figures = scroll(subject, seconds, speed, shot);
    std::printf("%s frames %zu median %.2f ms p95 %.2f ms list %.0fx%.0f rows %d\n", app ? "app" : "floor",
                figures.frameMs.size(), percentile(figures.frameMs, 0.5), percentile(figures.frameMs, 0.95),
                figures.listWidth, figures.listHeight, figures.count);
    return figures.frameMs.size() > 10 ? 0 : 1;
}
