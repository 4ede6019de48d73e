#include "host_install.h"
#include "local_file_server.h"
#include "test_video.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The host program as a whole: started as a process on the test's display with a data folder the test
// puts together, observed through the probe application library (what it sees) and the exit code.
class TestHostWindow : public QObject {
    Q_OBJECT
private slots:
    void exitCodes_data();
    void exitCodes();
    void windowHiddenUntilFirstFrame();
    void windowFollowsTheScale();
    void pluginsRegisteredInOrder();
    void argumentsReachTheEntryOnly_data();
    void argumentsReachTheEntryOnly();
    void argumentNotValidTextBecomesEmpty();
    void fontsReloadedOnFontChange();
    void executableNeedsNoMediaLibrary();
    void mediaServicesThroughTheHost();
    void videoWithoutSoundDeviceIsQuiet();
    void unusableMediaLibraryLeavesTheRestWorking_data();
    void unusableMediaLibraryLeavesTheRestWorking();
    void applicationLibraryStrippedInRelease();
    void applicationLibraryExportsOnlyItsEntry();
    void screenshotOfTheMainWindow();
};

namespace {

enum class Library {
    Probe,
    NoEntry,
    Refusing,
    NotALibrary,
    Missing,
    OnSearchPathOnly,
    BesideWorkingDirOnly,
    EngineOnSearchPath
};

QStringList arrayTexts(const QJsonValue& value) {
    QStringList texts;
    for (const QJsonValue& element : value.toArray()) {
        texts.append(element.toString());
    }
    return texts;
}

// What `readelf` prints for `arguments`.
QString readelf(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("readelf"), QStringList{QStringLiteral("--wide")} + arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The libraries an ELF file names as needed (DT_NEEDED).
QStringList neededLibraries(const QString& file) {
    QStringList needed;
    static const QRegularExpression entry(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"));
    auto matches = entry.globalMatch(readelf({QStringLiteral("-d"), file}));
    while (matches.hasNext()) {
        needed.append(matches.next().captured(1));
    }
    return needed;
}

QJsonObject probeRun(HostInstall& host, const QStringList& arguments = {},
                     const QProcessEnvironment& extra = {}) {
    if (!host.isValid() || !host.useAppLibrary(QStringLiteral(LUMORA_PROBE_APP)) || !host.useAssets()) {
        qWarning("cannot prepare the host's folder");
        return {};
    }
    const HostInstall::Result result = host.run(arguments, extra);
    if (!result.finished || result.exitCode != 0) {
        qWarning("host ended with %d: %s", result.exitCode, result.standardError.constData());
        return {};
    }
    return host.probeRecord();
}

} // namespace

void TestHostWindow::exitCodes_data() {
    QTest::addColumn<Library>("library");
    QTest::addColumn<bool>("assets");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("window closed") << Library::Probe << true << 0;
    QTest::newRow("no application library") << Library::Missing << true << 1;
    QTest::newRow("library without the entry") << Library::NoEntry << true << 1;
    QTest::newRow("file that is no library") << Library::NotALibrary << true << 1;
    QTest::newRow("no asset folder") << Library::Probe << false << 1;
    QTest::newRow("application refuses to start") << Library::Refusing << true << 1;
    // Only the exact file beside the executable counts.
    QTest::newRow("library only on the search path") << Library::OnSearchPathOnly << true << 1;
    QTest::newRow("library only beside the working directory") << Library::BesideWorkingDirOnly << true << 1;
    // Nor can the search path put another engine under the host.
    QTest::newRow("other engine on the search path") << Library::EngineOnSearchPath << true << 0;
}

void TestHostWindow::exitCodes() {
    QFETCH(Library, library);
    QFETCH(bool, assets);
    QFETCH(int, exitCode);

    HostInstall host;
    QVERIFY(host.isValid());
    if (assets) {
        QVERIFY(host.useAssets());
    }
    QProcessEnvironment extra;
    QTemporaryDir elsewhere;
    QString workingDirectory;
    switch (library) {
    case Library::Probe:
        QVERIFY(host.useAppLibrary(QStringLiteral(LUMORA_PROBE_APP)));
        break;
    case Library::NoEntry:
        QVERIFY(host.useAppLibrary(QStringLiteral(LUMORA_NO_ENTRY_APP)));
        break;
    case Library::Refusing:
        QVERIFY(host.useAppLibrary(QStringLiteral(LUMORA_REFUSING_APP)));
        break;
    case Library::NotALibrary:
        QVERIFY(host.writeAppLibrary("not a shared library\n"));
        break;
    case Library::Missing:
        break;
    case Library::OnSearchPathOnly:
        QVERIFY(QFile::link(QStringLiteral(LUMORA_PROBE_APP), elsewhere.filePath(QStringLiteral("app.so"))));
        extra.insert(QStringLiteral("LD_LIBRARY_PATH"), elsewhere.path());
        break;
    case Library::EngineOnSearchPath: {
        QVERIFY(host.useAppLibrary(QStringLiteral(LUMORA_PROBE_APP)));
        QFile engine(elsewhere.filePath(QStringLiteral("libengine.so")));
        QVERIFY(engine.open(QIODevice::WriteOnly) && engine.write("not the engine\n") > 0);
        extra.insert(QStringLiteral("LD_LIBRARY_PATH"), elsewhere.path());
        break;
    }
    case Library::BesideWorkingDirOnly:
        QVERIFY(QDir(elsewhere.path()).mkdir(QStringLiteral("data")));
        QVERIFY(
            QFile::link(QStringLiteral(LUMORA_PROBE_APP), elsewhere.filePath(QStringLiteral("data/app.so"))));
        QVERIFY(QFile::link(QStringLiteral(LUMORA_ASSETS_DIR),
                            elsewhere.filePath(QStringLiteral("data/assets"))));
        workingDirectory = elsewhere.path();
        break;
    }

    const HostInstall::Result result = host.run({}, extra, workingDirectory);
    QVERIFY2(result.finished, "the host did not end");
    QCOMPARE(result.exitCode, exitCode);
    // The probe ran exactly when the host could start it.
    QCOMPARE(!host.probeRecord().isEmpty(), exitCode == 0);
}

void TestHostWindow::windowHiddenUntilFirstFrame() {
    HostInstall host;
    const QJsonObject record = probeRun(host);
    QVERIFY(!record.isEmpty());

    const QJsonObject entry = record.value("entry").toObject();
    QVERIFY(entry.value("embedded").toBool());
    QCOMPARE(entry.value("title").toString(), QStringLiteral("lumora"));
    QCOMPARE(entry.value("visible").toBool(), false);
    // Before the application shows anything the window stays hidden, however long that takes.
    QVERIFY(record.contains("beforeContent"));
    QCOMPARE(record.value("beforeContent").toObject().value("visible").toBool(), false);
    QCOMPARE(record.value("shownBeforeContent").toBool(), false);

    QVERIFY(record.contains("firstFrame"));
    const QJsonObject firstFrame = record.value("firstFrame").toObject();
    QCOMPARE(firstFrame.value("visible").toBool(), true);
    QCOMPARE(firstFrame.value("viewExposed").toBool(), true);
    QCOMPARE(firstFrame.value("windowState").toInt(), int(Qt::WindowNoState));
    // At (10, 10), 1280 x 720 with the assumed frame; the view fills the client area.
    QCOMPARE(firstFrame.value("frameX").toInt(), 10);
    QCOMPARE(firstFrame.value("frameY").toInt(), 10);
    QCOMPARE(firstFrame.value("clientWidth").toInt(), 1280 - 16);
    QCOMPARE(firstFrame.value("clientHeight").toInt(), 720 - 39);
    QCOMPARE(firstFrame.value("viewWidth").toInt(), 1264);
    QCOMPARE(firstFrame.value("viewHeight").toInt(), 681);

    QVERIFY(record.value("afterActivation").toObject().value("viewHasFocus").toBool());
    // The view drew nothing while the window was off the screen: its first frame is the one shown.
    QVERIFY(record.contains("framesWhileHidden"));
    QCOMPARE(record.value("framesWhileHidden").toInt(), 0);
    // The window has its icon, read without any image-format plug-in.
    QVERIFY(!record.value("iconSizes").toArray().isEmpty());
    QCOMPARE(arrayTexts(record.value("imageFormatPluginsAtEntry")), QStringList());
}

void TestHostWindow::windowFollowsTheScale() {
    // A monitor at 144 DPI: Qt scales the window by 1.5, and the view still lays out 1264 x 681.
    HostInstall host;
    QProcessEnvironment scaled;
    scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5"));
    const QJsonObject record = probeRun(host, {}, scaled);
    QVERIFY(!record.isEmpty());
    const QJsonObject firstFrame = record.value("firstFrame").toObject();
    QCOMPARE(firstFrame.value("devicePixelRatio").toDouble(), 1.5);
    QCOMPARE(firstFrame.value("viewWidth").toInt(), 1264);
    QCOMPARE(firstFrame.value("viewHeight").toInt(), 681);
    QCOMPARE(firstFrame.value("frameX").toInt(), 10);
}

void TestHostWindow::pluginsRegisteredInOrder() {
    HostInstall host;
    const QJsonObject record = probeRun(host);
    QVERIFY(!record.isEmpty());
    // One service per plug-in, in the fixed order; the screen-brightness plug-in offers the system volume
    // beside the brightness.
    const QStringList expected{
        "engine.ConnectivityService", "engine.FileDialogService",  "engine.AnalyticsCoreService",
        "engine.MediaService",        "engine.VideoOutputService", "engine.PermissionsService",
        "engine.BrightnessService",   "engine.VolumeService",      "engine.SmsAutofillService",
        "engine.PdfRenderService",    "engine.UrlLauncherService"};
    QStringList services;
    for (const QJsonValue& service : record.value("services").toArray()) {
        services.append(service.toString());
    }
    QCOMPARE(services, expected);
}

void TestHostWindow::argumentsReachTheEntryOnly_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none") << QStringList();
    QTest::newRow("texts in order") << QStringList{"first", "سلام دنیا", "with space", "", "emoji 🥶"};
    // Options Qt would act on if it saw them.
    QTest::newRow("qt options") << QStringList{
        "-platform", "offscreen",        "-qwindowtitle", "other",
        "-reverse",  "-qwindowgeometry", "100x100+0+0",   "--platform=offscreen"};
}

void TestHostWindow::argumentsReachTheEntryOnly() {
    QFETCH(QStringList, arguments);
    HostInstall host;
    const QJsonObject record = probeRun(host, arguments);
    QVERIFY(!record.isEmpty());

    QStringList seen;
    for (const QJsonValue& argument : record.value("arguments").toArray()) {
        seen.append(argument.toString());
    }
    QCOMPARE(seen, arguments);
    // Qt saw the program name only and acted on none of them.
    QCOMPARE(record.value("qtArguments").toArray().size(), 1);
    QCOMPARE(record.value("platform").toString(), QStringLiteral("xcb"));
    const QJsonObject firstFrame = record.value("firstFrame").toObject();
    QCOMPARE(firstFrame.value("title").toString(), QStringLiteral("lumora"));
    QCOMPARE(firstFrame.value("viewWidth").toInt(), 1264);
}

void TestHostWindow::argumentNotValidTextBecomesEmpty() {
    // Bytes that are no UTF-8 (what an unpaired surrogate is on Windows) give the empty text; the
    // arguments around it are kept. QProcess passes only texts, so a shell hands over the raw bytes.
    HostInstall host;
    QVERIFY(host.isValid() && host.useAppLibrary(QStringLiteral(LUMORA_PROBE_APP)) && host.useAssets());
    const HostInstall::Result result = host.runProgram(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("exec \"$0\" before \"$(printf 'a\\377b')\" after"),
         host.executable()},
        {}, {}, 20000);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    QStringList seen;
    for (const QJsonValue& argument : host.probeRecord().value("arguments").toArray()) {
        seen.append(argument.toString());
    }
    QCOMPARE(seen, (QStringList{"before", "", "after"}));
}

void TestHostWindow::fontsReloadedOnFontChange() {
    // The probe asks for a family that is not installed, then installs it while running: the text is laid
    // out again with the new font, and the host goes on and ends cleanly (glyphs cached from the font
    // engines the change replaced are dropped; rendering from them brings the host down).
    HostInstall host;
    QVERIFY(host.isValid() && host.writeDataFile(QStringLiteral("probe_mode"), "fonts"));
    const QJsonObject record = probeRun(host);
    QVERIFY(!record.isEmpty());
    QVERIFY(record.value("fontInstalled").toBool());
    const double before = record.value("textWidthBefore").toDouble();
    const double after = record.value("textWidthAfter").toDouble();
    QVERIFY(before > 0);
    QVERIFY2(!qFuzzyCompare(before, after), qPrintable(QStringLiteral("width stayed %1").arg(before)));
}

void TestHostWindow::executableNeedsNoMediaLibrary() {
    // Neither the executable nor any library of ours beside it names libmpv, nor does anything the loader
    // brings in with them.
    const QDir bin(QStringLiteral(LUMORA_BIN_DIR));
    QStringList pending{bin.filePath(QStringLiteral("lumora"))};
    QStringList seen;
    while (!pending.isEmpty()) {
        const QString file = pending.takeFirst();
        const QStringList needed = neededLibraries(file);
        QVERIFY2(!needed.isEmpty(), qPrintable(file));
        for (const QString& library : needed) {
            QVERIFY2(!library.contains(QStringLiteral("mpv")), qPrintable(file + " needs " + library));
            if (bin.exists(library) && !seen.contains(library)) {
                seen.append(library);
                pending.append(bin.filePath(library));
            }
        }
    }
    QVERIFY(seen.contains(QStringLiteral("libmedia_plugin.so")));
    QVERIFY(seen.contains(QStringLiteral("libvideo_output_plugin.so")));
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {bin.filePath(QStringLiteral("lumora"))});
    QVERIFY(ldd.waitForFinished(20000));
    const QString closure = QString::fromUtf8(ldd.readAllStandardOutput());
    QVERIFY(closure.contains(QStringLiteral("libmedia_plugin.so")));
    QVERIFY2(!closure.contains(QStringLiteral("libmpv")), qPrintable(closure));
}

void TestHostWindow::mediaServicesThroughTheHost() {
    // Under the host, libmpv is loaded only when the media service is prepared, and a player made then
    // plays a stream into the view.
    QTemporaryDir folder;
    const QByteArray video = makeTestVideo(folder.path(), 2.0);
    QVERIFY(!video.isEmpty());
    LocalFileServer server;
    QVERIFY(server.isListening());
    const QUrl address = server.serve(QStringLiteral("/video.mp4"), video, "video/mp4");

    HostInstall host;
    QVERIFY(host.isValid() && host.writeDataFile(QStringLiteral("probe_mode"), "media"));
    QVERIFY(host.writeDataFile(QStringLiteral("probe_media_url"), address.toEncoded()));
    const QJsonObject record = probeRun(host);
    QVERIFY(!record.isEmpty());
    QCOMPARE(arrayTexts(record.value("mediaLibraryAtEntry")), QStringList());
    QCOMPARE(record.value("mediaAvailable").toBool(), true);
    const QStringList loaded = arrayTexts(record.value("mediaLibraryAfterPreparing"));
    QVERIFY2(loaded.size() == 1 && loaded.first().contains(QStringLiteral("libmpv.so.2")),
             qPrintable(loaded.join(' ')));
    QVERIFY(record.value("playerCreated").toBool());
    QVERIFY2(record.value("playedTo").toDouble() > 0.3,
             qPrintable(QString::number(record.value("playedTo").toDouble())));
    QVERIFY(record.value("frameDrawn").toBool());
}

void TestHostWindow::videoWithoutSoundDeviceIsQuiet() {
    // A machine without a sound device, whatever this one has: no sound server to reach and an ALSA without
    // any device. A video with sound plays without it; the audio libraries print nothing, and the media log
    // says so once.
    QTemporaryDir folder;
    QTemporaryDir runtime;
    QVERIFY(folder.isValid() && runtime.isValid());
    const QByteArray video = makeTestVideo(folder.path(), 2.0, true);
    QVERIFY(!video.isEmpty());
    LocalFileServer server;
    QVERIFY(server.isListening());
    const QUrl address = server.serve(QStringLiteral("/video-sound.mp4"), video, "video/mp4");
    QFile noDevices(folder.filePath(QStringLiteral("asound.conf")));
    QVERIFY(noDevices.open(QIODevice::WriteOnly));
    noDevices.close();
    QProcessEnvironment silent;
    silent.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    silent.insert(QStringLiteral("PULSE_SERVER"),
                  QStringLiteral("unix:") + runtime.filePath(QStringLiteral("pulse")));
    silent.insert(QStringLiteral("PIPEWIRE_REMOTE"), runtime.filePath(QStringLiteral("pipewire")));
    silent.insert(QStringLiteral("JACK_NO_START_SERVER"), QStringLiteral("1"));
    silent.insert(QStringLiteral("ALSA_CONFIG_PATH"), noDevices.fileName());

    HostInstall host;
    QVERIFY(host.isValid() && host.writeDataFile(QStringLiteral("probe_mode"), "media"));
    QVERIFY(host.writeDataFile(QStringLiteral("probe_media_url"), address.toEncoded()));
    QVERIFY(host.useAppLibrary(QStringLiteral(LUMORA_PROBE_APP)) && host.useAssets());
    const HostInstall::Result result = host.run({}, silent);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    const QJsonObject record = host.probeRecord();
    QVERIFY2(record.value("playedTo").toDouble() > 0.3,
             qPrintable(QString::number(record.value("playedTo").toDouble())));
    QVERIFY(record.value("frameDrawn").toBool());

    const QString printed = QString::fromUtf8(result.standardError);
    static const QRegularExpression audioStacks(QStringLiteral("alsa|pipewire|pw\\.|pulse|jack|sdl"),
                                                QRegularExpression::CaseInsensitiveOption);
    QStringList media;
    for (const QString& line : printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("lumora.media:"))) {
            media.append(line);
        } else {
            QVERIFY2(!audioStacks.match(line).hasMatch(), qPrintable(printed));
        }
    }
    QCOMPARE(media, QStringList{"lumora.media: no audio output could be opened: videos play without sound"});
}

void TestHostWindow::unusableMediaLibraryLeavesTheRestWorking_data() {
    QTest::addColumn<QString>("library");
    QTest::addColumn<QByteArray>("diagnostic");
    QTest::newRow("older client API")
        << QStringLiteral(LUMORA_FAKE_MPV_OLD_API)
        << QByteArray("libmpv cannot be used, videos will not play: libmpv.so.2 speaks client API 1.0, this "
                      "build needs 2.");
    QTest::newRow("no core starts") << QStringLiteral(LUMORA_FAKE_MPV_NO_CORE)
                                    << QByteArray("libmpv was loaded but cannot start a player, videos will "
                                                  "not play");
}

void TestHostWindow::unusableMediaLibraryLeavesTheRestWorking() {
    // A libmpv that loads but cannot be used (found beside the host before the system's): a diagnostic
    // that says why, no player, and everything else as usual.
    QFETCH(QString, library);
    QFETCH(QByteArray, diagnostic);
    HostInstall host;
    QVERIFY(host.isValid() && host.writeDataFile(QStringLiteral("probe_mode"), "media"));
    QVERIFY(host.writeDataFile(QStringLiteral("probe_media_url"), "http://127.0.0.1:9/video.mp4"));
    QVERIFY(host.putBesideExecutable(library, QStringLiteral("libmpv.so.2")));
    QVERIFY(host.useAppLibrary(QStringLiteral(LUMORA_PROBE_APP)) && host.useAssets());
    const HostInstall::Result result = host.run();
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.standardError.contains(diagnostic), result.standardError.constData());
    const QJsonObject record = host.probeRecord();
    QCOMPARE(record.value("mediaAvailable").toBool(true), false);
    QCOMPARE(record.value("playerCreated").toBool(true), false);
    // Every plug-in's service all the same (the screen-brightness plug-in's two among them).
    QCOMPARE(record.value("services").toArray().size(), 11);
    QVERIFY(record.value("firstFrame").toObject().value("visible").toBool());
}

void TestHostWindow::applicationLibraryStrippedInRelease() {
    if (QLatin1String(LUMORA_BUILD_TYPE) != QLatin1String("Release")) {
        QSKIP("only Release builds strip the application library");
    }
    const QString library = QStringLiteral(LUMORA_BIN_DIR "/data/app.so");
    const QString debugFile = QStringLiteral(LUMORA_BIN_DIR "/data/.debug/app.so.debug");
    const QString sections = readelf({QStringLiteral("-S"), library});
    QVERIFY(!sections.isEmpty());
    QVERIFY(!sections.contains(QStringLiteral(".symtab")));
    // The entry the engine looks up stays exported.
    QVERIFY(readelf({QStringLiteral("--dyn-syms"), library}).contains(QStringLiteral("lumora_app_entry")));
    // The symbols are in the debug file the library names.
    QVERIFY(readelf({QStringLiteral("--string-dump=.gnu_debuglink"), library})
                .contains(QStringLiteral("app.so.debug")));
    QVERIFY(readelf({QStringLiteral("-s"), debugFile}).contains(QStringLiteral("lumora_app_entry")));
}

void TestHostWindow::applicationLibraryExportsOnlyItsEntry() {
    // Every symbol app.so exports is one more lookup through all loaded libraries for each reference the
    // library makes to its own code, at every start.
    const QString symbols =
        readelf({QStringLiteral("--dyn-syms"), QStringLiteral(LUMORA_BIN_DIR "/data/app.so")});
    QVERIFY(!symbols.isEmpty());
    // "Num: Value Size Type Bind Vis Ndx Name": defined where Ndx is a section, not UND.
    static const QRegularExpression defined(
        QStringLiteral(R"(^\s*\d+:\s+\S+\s+\d+\s+\S+\s+\S+\s+\S+\s+(\d+)\s+(\S+))"),
        QRegularExpression::MultilineOption);
    // The application's own namespaces, as they appear in mangled names (types, functions, tables).
    static const QRegularExpression own(
        QStringLiteral(R"(^_Z\w*?\d+(orvanta|zentrel_\w+|app_services|responsive_tools|lumora)[A-Z0-9_])"));
    QStringList exported;
    bool entry = false;
    auto matches = defined.globalMatch(symbols);
    while (matches.hasNext()) {
        const QString name = matches.next().captured(2).section(QLatin1Char('@'), 0, 0);
        entry = entry || name == QLatin1String("lumora_app_entry");
        if (own.match(name).hasMatch()) {
            exported.append(name);
        }
    }
    QVERIFY(entry);
    QVERIFY2(exported.isEmpty(), qPrintable(exported.mid(0, 5).join(QLatin1Char(' '))));
}

void TestHostWindow::screenshotOfTheMainWindow() {
    // The real host with the real application, as the learner starts it.
    QTemporaryDir home;
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(LUMORA_BIN_DIR "/lumora"), {});
    QVERIFY(host.waitForStarted(5000));

    // The window's client area on the screen, once what it shows has settled.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect client(10, 10, 1264, 681);
    QImage shown;
    QImage previous;
    for (int attempt = 0; attempt < 100 && host.state() == QProcess::Running; ++attempt) {
        QTest::qWait(100);
        const QImage grabbed =
            screen->grabWindow(0, client.x(), client.y(), client.width(), client.height()).toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < grabbed.height(); y += 7) {
            for (int x = 0; x < grabbed.width(); x += 7) {
                colours.insert(grabbed.pixel(x, y));
            }
        }
        if (colours.size() > 2 && grabbed == previous) {
            shown = grabbed;
            break;
        }
        previous = grabbed;
    }
    host.terminate();
    if (!host.waitForFinished(5000)) {
        host.kill();
        host.waitForFinished(5000);
    }
    QVERIFY2(!shown.isNull(), "the window never showed settled content");
    const QString path = QStringLiteral(LUMORA_SCREENSHOT_DIR "/host_main_window.png");
    QVERIFY(shown.save(path));
    qInfo("screenshot: %s", qPrintable(path));
}

QTEST_MAIN(TestHostWindow)
#include "tst_host_window.moc"
