/*
 * Starts the whole application for end-to-end tests and walks its first screens. start() makes the
 * temporary home the process's HOME, launches the sample gateway, gives the client a private
 * TMPDIR and an in-memory settings store, points the base URL at the gateway, then loads the
 * window, registers the plug-ins, creates the Driver on the fake clock and calls the entry.
 * signIn() and openCourse() act only through that Driver, and they judge progress by the page name
 * pageIn() reads from an outlet, so start() must succeed first. stop() releases the driver, the
 * window and the plug-ins in that order, and the destructor calls it.
 */
#include "learner_app.h"

#include "media_plugin.h"
#include "video_output_plugin.h"

#include "engine/app_entry.h"
#include "lumora/main.h"
#include "orvanta/routes/router_outlet.h"
#include "zentrel_barbarian/barbarian.h"
#include "zentrel_barbarian/memory_settings_store.h"
#include "zentrel_widgets/flavors_config.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace std::chrono_literals;

namespace e2e {

LearnerApp::LearnerApp() = default;

// Besides the members, this also clears the process-wide store opener that start() installed.
LearnerApp::~LearnerApp() {
    stop();
}

void LearnerApp::stop() {
    // The driver goes first, because it holds the window pointer and a timer that keeps moving the
    // fake clock.
    driver.reset();
    window.reset();
    plugins.reset();
    // The opener is global, so clearing it keeps a later test from getting this app's in-memory
    // stores.
    zentrel_barbarian::Barbarian::setStoreOpener(nullptr);
}

bool LearnerApp::start(int width, int height, QString& error, const std::function<void()>& beforeTheEntry) {
    // QTemporaryDir is invalid when the folder could not be created.
    if (!home.isValid()) {
        error = QStringLiteral("no home folder");
        return false;
    }
    // HOME points at the empty temporary home, so the documents folder starts with nothing in it.
    qputenv("HOME", QFile::encodeName(home.path()));
    // The player draws with OpenGL, as the engine's view does.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    const QString media =
        QDir(QStringLiteral(LUMORA_BIN_DIR)).filePath(QStringLiteral("../test-artifacts/sample-media"));
    if (!gateway.start(media)) {
        error = gateway.errorString();
        return false;
    }
    // The gateway keeps its own temporary folder; the client's is in the home.
    const QString temporary = home.filePath(QStringLiteral("tmp"));
    // Owner-only read, write and execute, so the folder is private.
    if (!QDir().mkpath(temporary) ||
        !QFile::setPermissions(temporary,
                               QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        error = QStringLiteral("no private temporary folder");
        return false;
    }
    // This is set after the gateway was launched, so the child process keeps its own environment.
    qputenv("TMPDIR", QFile::encodeName(temporary));
    // Every open yields a fresh MemorySettingsStore, so no settings reach the disk or outlive the
    // app.
    zentrel_barbarian::Barbarian::setStoreOpener(
        []() -> QCoro::Task<std::shared_ptr<zentrel_barbarian::SettingsStore>> {
            co_return std::make_shared<zentrel_barbarian::MemorySettingsStore>();
        });
    zentrel_widgets::FlavorsConfig::Values values = zentrel_widgets::lumoraFlavorsConfig().values();
    // Only the base URL differs from the stock flavour values.
    values[zentrel_widgets::Keys::baseUrl] = gateway.baseUrl();

    window = std::make_unique<testing_support::TestWindow>();
    if (!window->load({}, {}, width, height)) {
        error = QStringLiteral("the window did not load");
        return false;
    }
    // The registrar needs the loaded window's engine and window, so it is created after load().
    plugins = std::make_unique<engine::PluginRegistrar>(QStringLiteral("LearnerApp"), &platform,
                                                        window->engine(), window->window());
    MediaPluginRegisterWithRegistrar(plugins.get());
    VideoOutputPluginRegisterWithRegistrar(plugins.get());
    driver = std::make_unique<Driver>(window->window());
    // The splash's pauses, the code's auto-submit and the sign-out's waits pass on the fake clock.
    driver->letTimeRun(time.clock, 50ms);

    const engine::AppContext context{
        window->engine(), window->window(), &platform, QStringLiteral(LUMORA_ASSETS_DIR), {}};
    // At this point the plug-ins and the driver already exist, but the application has not
    // started.
    if (beforeTheEntry) {
        beforeTheEntry();
    }
    if (!lumora::main(context, zentrel_widgets::FlavorsConfig(zentrel_widgets::Environment::lumora,
                                                              std::move(values)))) {
        error = QStringLiteral("the entry refused to start");
        return false;
    }
    return true;
}

bool LearnerApp::signIn(const QString& phone, const std::function<void()>& numberTyped) {
    // The login page may take up to 20 s to appear on the root outlet, for example after the
    // splash pauses pass on the fake clock.
    if (!Driver::waitFor([this] { return pageIn("RootOutlet") == QLatin1String("LoginScreen"); }, 20000) ||
        !driver->click(driver->find(QStringLiteral("PhoneNumberTextField")))) {
        return false;
    }
    driver->typeText(phone);
    if (numberTyped) {
        numberTyped();
    }
    // Remembering the output length makes waitForOutput look only at text printed after this send,
    // so a code from an earlier sign-in is never read.
    const qsizetype printedBefore = gateway.output().size();
    if (!driver->click(driver->find(QStringLiteral("RegisterByPhoneButton")))) {
        return false;
    }
    // The expression captures the six digits after "sign-in code for <phone>:". The result is
    // empty when nothing matches within 10 s.
    const QString code = gateway.waitForOutput(
        QRegularExpression(QStringLiteral(R"(sign-in code for [^:]+: (\d{6})\n)")), printedBefore, 10000);
    // The cells take the click; the keys go to the field behind them.
    const auto codeField = [this] {
        return driver->find(QStringLiteral("CodeVerificationTextField"));
    };
    if (code.isEmpty() || !Driver::waitFor([&] { return driver->isShown(codeField()); }) ||
        !driver->click(codeField())) {
        return false;
    }
    driver->typeText(code);
    // Six digits send themselves.
    return Driver::waitFor([this] { return pageIn("RootOutlet") == QLatin1String("MainScreen"); }, 15000);
}

bool LearnerApp::openCourse(const QString& title) {
    QQuickItem* course = nullptr;
    // The first card whose scoped "courseTitle" text equals the title wins, and cards further on
    // are not looked at.
    for (QQuickItem* item : driver->findAll(QStringLiteral("courseItem"))) {
        if (Driver::textOf(driver->find(QStringLiteral("courseTitle"), item)) == title) {
            course = item;
            break;
        }
    }
    return course && driver->click(driver->find(QStringLiteral("courseCardSurface"), course)) &&
           Driver::waitFor([this] { return pageIn("RootOutlet") == QLatin1String("CourseContentScreen"); });
}

QString LearnerApp::pageIn(const char* outletName) const {
    // qobject_cast gives null when the named item is missing or is not a RouterOutlet, and then
    // the result is empty.
    auto* outlet =
        qobject_cast<orvanta::routes::RouterOutlet*>(driver->find(QString::fromLatin1(outletName)));
    QQuickItem* page = outlet ? outlet->currentPage() : nullptr;
    return page ? page->objectName() : QString();
}

} // namespace e2e
