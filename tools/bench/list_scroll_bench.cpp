// Frame times while a course's session list of 200 sessions (10 files each) scrolls at a steady speed,
// against a floor: a bare ListView of as many rows of the same height, each a plain text of the same
// title, in the same window (style, font, mirroring) at the same size.
//
//   lumora_list_scroll_bench --app|--floor [--list WxH] [--seconds S] [--speed PX_PER_S] [--shot FILE.png]
//
// The floor's list takes the size the app run reports for its own (--list).
//
// The app run is the real course content screen from the real route table, fed by the real client from
// a gateway on loopback. Both runs use the basic render loop with the swap interval 0, and each frame
// moves the list by the time since the start times the speed and asks for the next frame once the last
// one is on the screen: the time between two swaps is then all one frame costs, the GUI thread's work
// (delegates made and laid out) and the rendering, without a display's refresh in it.
#include "course_fixture.h"
#include "course_window.h"

#include "orvanta/routes/router.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlProperty>
#include <QSurfaceFormat>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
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

QByteArray courseOf200() {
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
    std::fputs("usage: lumora_list_scroll_bench --app|--floor [--list WxH] [--seconds S] [--speed PX_PER_S] "
               "[--shot FILE]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // One thread for the GUI and the rendering, not held to a refresh rate: see above.
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication application(argc, argv);

    bool app = false;
    bool floor = false;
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
    if (app == floor || seconds <= 0 || speed <= 0 || listWidth <= 0 || listHeight <= 0) {
        return usage();
    }

    Subject subject;
    std::unique_ptr<CourseWindow> course;
    std::unique_ptr<testing_support::TestWindow> bare;
    if (app) {
        course = std::make_unique<CourseWindow>();
        course->gateway.on(
            "GET", "/People/api/People/GetById?peopleId=",
            testing_support::FakeResponse::json(
                200, R"({"data":{"peopleInfo":{"fullName":"سارا محمدی","mobile":"09120000567"}}})"));
        course->gateway.on("POST", kSessionDetails, testing_support::FakeResponse::json(200, courseOf200()));
        course->gateway.on("POST", kInProgress, testing_support::FakeResponse::json(200, R"({"data":true})"));
        course->gateway.on("POST", kRead, testing_support::FakeResponse::json(200, R"({"data":true})"));
        if (!course->show(kWidth, kHeight) ||
            !course->router().toNamed(QStringLiteral("/course_content/501"))) {
            std::fputs("list scroll bench: the course content screen does not show\n", stderr);
            return 1;
        }
        // Loaded, and its list made.
        const bool filled = QTest::qWaitFor(
            [&] {
                const auto lists = course->findVisible(QStringLiteral("CoursesListExpanded"));
                return !lists.isEmpty() &&
                       QQmlProperty::read(lists.first(), QStringLiteral("count")).toInt() == kSessions;
            },
            30000);
        const auto lists = course->findVisible(QStringLiteral("CoursesListExpanded"));
        if (!filled || lists.isEmpty()) {
            std::fputs("list scroll bench: the session list never filled\n", stderr);
            return 1;
        }
        subject = {course->window().window(), lists.first()};
    } else {
        // Rows of a collapsed tile's height, the header and the line below it.
        QByteArray titles = "[";
        for (int s = 1; s <= kSessions; ++s) {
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
