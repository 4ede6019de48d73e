#pragma once

#include "e2e_driver.h"
#include "fake_clock.h"
#include "sample_gateway_process.h"
#include "test_window.h"

#include "engine/plugin_registrar.h"
#include "engine/service_registry.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace e2e {

// The application as the entry starts it, against the real sample gateway in a child process, with the
// media and video-output plug-ins registered over its window as the host registers them, walked through
// by a Driver on the application's fake clock. Its home (the documents folder, and so the watched
// fifths) starts empty; the OS credential store is the machine's, so the session stays in memory.
class LearnerApp {
public:
    LearnerApp();
    // Stops what start() started.
    ~LearnerApp();
    LearnerApp(const LearnerApp&) = delete;
    LearnerApp& operator=(const LearnerApp&) = delete;

    // Starts the gateway (on the test build's media cache, which the gateway's own test shares), a window
    // of that size and the entry. What the test put into `platform` before reaches the application as the
    // platform's; `beforeTheEntry` runs once the window is up, just before the entry starts. The
    // client's temporary folder is a private one inside the home, as a Windows profile's is. False, with
    // the reason in `error`, when any of it fails.
    bool start(int width, int height, QString& error, const std::function<void()>& beforeTheEntry = {});
    // Waits for the sign-in page, types the number, sends it, then types the code the gateway printed for
    // it; `numberTyped` runs once the number is in. False when the main screen does not come.
    bool signIn(const QString& phone, const std::function<void()>& numberTyped = {});
    // Opens the course of that title from its card on the shown page, as a click on the card does; false
    // when no card has the title or the course content screen does not come.
    bool openCourse(const QString& title);
    // Ends the application, its window and the plug-ins, before the test's own teardown; idempotent.
    void stop();
    // The page an outlet ("RootOutlet", "MainOutlet") shows, by its object name; empty when none.
    [[nodiscard]] QString pageIn(const char* outletName) const;

    QTemporaryDir home;
    testing_support::SampleGatewayProcess gateway;
    testing_support::ScopedFakeClock time;
    engine::ServiceRegistry platform;
    std::unique_ptr<testing_support::TestWindow> window;
    std::unique_ptr<engine::PluginRegistrar> plugins;
    std::unique_ptr<Driver> driver;
};

} // namespace e2e
