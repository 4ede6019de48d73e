// The first video's time to its first frame: the real course content screen from the real route table,
// fed by the real client from a gateway on loopback, with the real media and video-output plug-ins
// registered over its window. The course's one video is picked as soon as the session list shows, and the
// time runs from that pick to the first frame drawn after the player's position has moved.
//
//   lumora_first_video_bench <stream url> --app|--anchor
//
// --app: the process as the application runs it, the media library loaded as the course screen opens.
// --anchor: the library loaded before the course opens (as the start-up used to, after its first frame),
// so that the pick never waits for it. One figure per process: the library loads once per process.
#include "course_fixture.h"
#include "course_window.h"

#include "media_plugin.h"
#include "video_output_plugin.h"

#include "app_services/app_services.h"
#include "engine/plugin_registrar.h"
#include "engine/service_registry.h"
#include "engine/services/media_service.h"
#include "orvanta/cubits/video_player/video_player_cubit.h"
#include "orvanta/routes/router.h"
#include "orvanta/screens/course_content/video_player/video_player_scope.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace course_content_test;
using orvanta::screens::course_content::video_player::VideoPlayerScope;
using testing_support::FakeResponse;

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool anchor = arguments.value(2) == QLatin1String("--anchor");
    if (arguments.size() != 3 || (!anchor && arguments[2] != QLatin1String("--app"))) {
        std::fputs("usage: lumora_first_video_bench <stream url> --app|--anchor\n", stderr);
        return 2;
    }

    // Made before the plug-ins, which need its window, and gone before them: its video view draws
    // through them until it is destroyed.
    auto course = std::make_unique<CourseWindow>();
    course->gateway.on("GET", "/People/api/People/GetById?peopleId=",
                       FakeResponse::json(200, R"({"data":{"peopleInfo":{"fullName":"سارا محمدی"}}})"));
    course->gateway.on("POST", kSessionDetails,
                       FakeResponse::json(200, oneFileAnswer({.id = 12,
                                                              .fileType = 0,
                                                              .doneStatus = 1,
                                                              .title = QStringLiteral("ویدیوی آموزشی"),
                                                              .videoAddress = arguments[1]})));
    if (!course->show(1400, 800)) {
        return 1;
    }
    // The plug-ins as the host registers them, over the engine's window.
    QQmlEngine pluginEngine;
    engine::ServiceRegistry platform;
    engine::PluginRegistrar registrar(QStringLiteral("BenchPlugin"), &platform, &pluginEngine,
                                      course->window().window());
    MediaPluginRegisterWithRegistrar(&registrar);
    VideoOutputPluginRegisterWithRegistrar(&registrar);
    app_services::AppServices::instance().setPlatformServices(&platform);
    auto* media = platform.get<engine::MediaService>();
    if (anchor) {
        // Waits for the library here, as nothing on the screen may be drawing to let it begin.
        if (!media->isAvailable()) {
            std::fputs("first video bench: the media library did not load\n", stderr);
            return 1;
        }
    }

    if (!course->router().toNamed(QStringLiteral("/course_content/501")) ||
        !QTest::qWaitFor(
            [&] { return !course->findVisible(QStringLiteral("ExpansionTileCardItem")).isEmpty(); }, 30000)) {
        std::fputs("first video bench: the session list never showed\n", stderr);
        return 1;
    }
    auto* screen = course->window().find("CourseContentScreen");
    auto* cubit =
        screen ? screen->findChild<orvanta::cubits::course_content::CourseContentCubit*>() : nullptr;
    if (!cubit) {
        return 1;
    }
    QElapsedTimer sincePick;
    sincePick.start();
    cubit->selectedSessionFileAt(0, 0);
    QPointer<VideoPlayerScope> scope;
    bool moved = false;
    qint64 firstFrameMs = -1;
    QObject guard;
    QObject::connect(course->window().window(), &QQuickWindow::frameSwapped, &guard, [&] {
        if (moved && firstFrameMs < 0) {
            firstFrameMs = sincePick.elapsed();
        }
    });
    const bool drawn = QTest::qWaitFor(
        [&] {
            if (!scope) {
                auto* view = course->window().find("VideoPlayerView");
                scope = view ? view->findChild<VideoPlayerScope*>() : nullptr;
            }
            if (scope && scope->cubit() && scope->cubit()->player().position().count() > 0) {
                moved = true;
                course->window().window()->update();
            }
            return firstFrameMs >= 0;
        },
        30000);
    if (!drawn) {
        std::fputs("first video bench: the video never drew\n", stderr);
        return 1;
    }
    std::printf("%s first video frame %lld ms\n", anchor ? "anchor" : "app",
                static_cast<long long>(firstFrameMs));
    std::fflush(stdout);
    course.reset();
    app_services::AppServices::instance().setPlatformServices(nullptr);
    return 0;
}
