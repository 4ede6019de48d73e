#pragma once

// What the video benches share: the application's video view in a window, over the real media and
// video-output plug-ins registered as the host registers them, for one video file whose stream is the
// given address.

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

#include <QPointer>
#include <QQmlEngine>
#include <QSize>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <memory>

namespace bench {

class VideoViewBench {
public:
    VideoViewBench(const QString& streamUrl, QSize size)
        : m_engine(testing_support::createQmlEngine())
        , m_window(*m_engine, size)
        , m_registrar(QStringLiteral("BenchPlugin"), &m_platform, &m_pluginEngine, m_window.window()) {
        app_services::AppServices::instance().setAssetsPath(QStringLiteral(LUMORA_ASSETS_DIR));
        MediaPluginRegisterWithRegistrar(&m_registrar);
        VideoOutputPluginRegisterWithRegistrar(&m_registrar);

        orvanta::screens::course_content::video_player::VideoPlayerViewServices services;
        services.random = &m_random;
        services.platform = &m_platform;
        services.learner = [] {
            orvanta::models::PeopleInfo learner;
            learner.fullName = QStringLiteral("سارا محمدی");
            return learner;
        };
        app_services::AppServices::instance().videoPlayerViews() = std::move(services);

        orvanta::models::SessionFile file;
        file.id = 12;
        file.title = QStringLiteral("ویدیوی آموزشی: آشنایی با مجموعه‌ها");
        orvanta::models::OnlineVideo streams;
        streams.medium = streamUrl;
        file.onlineVideo = streams;
        m_content.select(file);
    }
    ~VideoViewBench() {
        m_window.removeView();
        app_services::AppServices::instance().videoPlayerViews() = {};
    }
    VideoViewBench(const VideoViewBench&) = delete;
    VideoViewBench& operator=(const VideoViewBench&) = delete;

    [[nodiscard]] testing_support::VideoViewWindow& window() { return m_window; }
    // Makes the view for the file, filling `size` from the window's corner, and shows the window.
    bool showView(QSize size) { return m_window.show(&m_content, QRectF(QPointF(0, 0), QSizeF(size))); }

    // Plays the shown view's video until its picture moves; false, with the reason on standard error
    // after `name`, when it does not.
    bool playUntilMoving(const char* name) {
        using namespace std::chrono_literals;
        QQuickItem* view = m_window.view();
        QPointer<orvanta::screens::course_content::video_player::VideoPlayerScope> scope =
            view ? view->findChild<orvanta::screens::course_content::video_player::VideoPlayerScope*>()
                 : nullptr;
        if (!scope || !scope->cubit()) {
            std::fprintf(stderr, "%s: the view has no player\n", name);
            return false;
        }
        auto& player = scope->cubit()->player();
        if (!QTest::qWaitFor([&] { return !player.buffering(); }, 20000)) {
            std::fprintf(stderr, "%s: the stream never loaded\n", name);
            return false;
        }
        player.play();
        if (!QTest::qWaitFor([&] { return player.position() > 200ms; }, 20000)) {
            std::fprintf(stderr, "%s: the stream never played\n", name);
            return false;
        }
        return true;
    }

private:
    std::unique_ptr<QQmlEngine> m_engine;
    testing_support::VideoViewWindow m_window;
    QQmlEngine m_pluginEngine;
    engine::ServiceRegistry m_platform;
    engine::PluginRegistrar m_registrar;
    orvanta::cubits::video_player::RandomSource m_random{19};
    testing_support::FakeCourseContent m_content;
};

} // namespace bench
