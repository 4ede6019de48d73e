// Plays one stream through the application's video view, for the CPU figure of tools/bench.sh: the real
// VideoPlayerView (its state holder, control layer and watermark) over the real media and video-output
// plug-ins (libmpv rendering through OpenGL into the Qt Quick scene), in a window of the given size that
// the view fills. Writes "playing" once the picture moves, then plays until it is ended; the CPU time is
// read from outside.
//
//   lumora_video_play_bench <stream url> <width>x<height> [--shot FILE.png]
#include "app_services/app_services.h"
#include "fake_course_content.h"
#include "video_view_window.h"

#include "media_plugin.h"
#include "video_output_plugin.h"

#include "orvanta/cubits/video_player/random_source.h"
#include "orvanta/cubits/video_player/video_player_cubit.h"
#include "orvanta/screens/course_content/video_player/video_player_scope.h"
#include "orvanta/screens/course_content/video_player/video_player_view_services.h"

#include "engine/plugin_registrar.h"
#include "engine/service_registry.h"

#include "qml_test_support.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace std::chrono_literals;
using orvanta::cubits::video_player::RandomSource;
using orvanta::screens::course_content::video_player::VideoPlayerScope;
using orvanta::screens::course_content::video_player::VideoPlayerViewServices;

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
    app_services::AppServices::instance().setAssetsPath(QStringLiteral(LUMORA_ASSETS_DIR));

    std::unique_ptr<QQmlEngine> engine = testing_support::createQmlEngine();
    testing_support::VideoViewWindow window(*engine, QSize(width, height));
    // The plug-ins as the host registers them.
    QQmlEngine pluginEngine;
    engine::ServiceRegistry platform;
    engine::PluginRegistrar registrar(QStringLiteral("BenchPlugin"), &platform, &pluginEngine,
                                      window.window());
    MediaPluginRegisterWithRegistrar(&registrar);
    VideoOutputPluginRegisterWithRegistrar(&registrar);

    RandomSource random{19};
    VideoPlayerViewServices services;
    services.random = &random;
    services.platform = &platform;
    services.learner = [] {
        orvanta::models::PeopleInfo learner;
        learner.fullName = QStringLiteral("سارا محمدی");
        return learner;
    };
    app_services::AppServices::instance().videoPlayerViews() = std::move(services);

    testing_support::FakeCourseContent content;
    orvanta::models::SessionFile file;
    file.id = 12;
    file.title = QStringLiteral("ویدیوی آموزشی: آشنایی با مجموعه‌ها");
    orvanta::models::OnlineVideo streams;
    streams.medium = arguments[1];
    file.onlineVideo = streams;
    content.select(file);
    if (!window.show(&content, QRectF(0, 0, width, height))) {
        return 1;
    }
    QPointer<VideoPlayerScope> scope = window.view()->findChild<VideoPlayerScope*>();
    if (!scope || !scope->cubit()) {
        std::fputs("video play bench: the view has no player\n", stderr);
        return 1;
    }
    auto& player = scope->cubit()->player();
    if (!QTest::qWaitFor([&] { return !player.buffering(); }, 20000)) {
        std::fputs("video play bench: the stream never loaded\n", stderr);
        return 1;
    }
    player.play();
    if (!QTest::qWaitFor([&] { return player.position() > 200ms; }, 20000)) {
        std::fputs("video play bench: the stream never played\n", stderr);
        return 1;
    }
    std::puts("playing");
    std::fflush(stdout);
    if (!shot.isEmpty()) {
        QTimer::singleShot(3000, &application, [&] { window.window()->grabWindow().save(shot); });
    }
    const int code = QGuiApplication::exec();
    window.removeView();
    app_services::AppServices::instance().videoPlayerViews() = {};
    return code;
}
