// The run command (tools/run.sh) over a build folder of stand-ins: what it builds, what it does when its
// gateway cannot start, and how it runs without a display.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

const QString kRunScript = QStringLiteral(LUMORA_SOURCE_DIR "/tools/run.sh");

bool isRunning(qint64 pid) {
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

qint64 pidIn(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

// A build folder as the run command expects one: the configured base address, the host and the gateway.
// The host is a window of 320 x 200 titled as the host's.
struct FakeBuild {
    QTemporaryDir folder;

    FakeBuild(quint16 port, const QString& gateway) {
        QDir(folder.path()).mkpath(QStringLiteral("bin"));
        QFile cache(path("CMakeCache.txt"));
        if (cache.open(QIODevice::WriteOnly)) {
            cache.write("LUMORA_CLIENT_ID:STRING=5b1f0c9e-3a47-4c2e-9d0b-7e61a2f4c8d3\n"
                        "LUMORA_BASE_URL:STRING=http://127.0.0.1:" +
                        QByteArray::number(port) + "\n");
        }
        QFile::link(QStringLiteral(LUMORA_RUN_STUB_WINDOW), path("bin/lumora"));
        QFile::link(gateway, path("bin/sample_gateway"));
    }
    [[nodiscard]] QString path(const QString& relative) const { return folder.filePath(relative); }
};

// A gateway that only says it listens, and notes its process id.
QString writeStubGateway(const QTemporaryDir& folder) {
    const QString script = folder.filePath(QStringLiteral("stub_gateway.sh"));
    QFile file(script);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("#!/bin/sh\n"
                   "echo $$ > \"$LUMORA_STUB_GATEWAY_PID_FILE\"\n"
                   "echo \"listening on 127.0.0.1:$2\"\n"
                   "exec sleep 300\n");
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return script;
}

// The run command on `build`, as from a terminal without a display: nothing set up or built.
void startRun(QProcess& run, const FakeBuild& build) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("LUMORA_BUILD_DIR"), build.folder.path());
    environment.insert(QStringLiteral("LUMORA_RUN_NO_BUILD"), QStringLiteral("1"));
    environment.insert(QStringLiteral("LUMORA_SCREENSHOT_AFTER"), QStringLiteral("0.5"));
    environment.insert(QStringLiteral("LUMORA_STUB_PID_FILE"), build.path("app.pid"));
    environment.insert(QStringLiteral("LUMORA_STUB_GATEWAY_PID_FILE"), build.path("gateway.pid"));
    run.setProcessEnvironment(environment);
    run.start(QStringLiteral("bash"), {kRunScript});
}

} // namespace

class TestRunCommand : public QObject {
    Q_OBJECT

private slots:
    // The run builds the host with what it loads and the gateway, no test.
    void buildsOnlyWhatTheRunNeeds() {
        QFile script(kRunScript);
        QVERIFY(script.open(QIODevice::ReadOnly));
        const auto match = QRegularExpression(QStringLiteral(R"(^run_targets=\(([^)]*)\)$)"),
                                              QRegularExpression::MultilineOption)
                               .match(QString::fromUtf8(script.readAll()));
        QVERIFY2(match.hasMatch(), "the run command names the targets it builds");
        const QStringList targets = match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY(script.seek(0));
        QVERIFY(
            QString::fromUtf8(script.readAll()).contains(QStringLiteral("--target \"${run_targets[@]}\"")));

        // What building those targets takes, from the build graph of this very build.
        QProcess ninja;
        ninja.start(QStringLiteral("ninja"),
                    QStringList{QStringLiteral("-C"), QStringLiteral(LUMORA_BUILD_DIR), QStringLiteral("-t"),
                                QStringLiteral("inputs")} +
                        targets);
        QVERIFY(ninja.waitForFinished(60000));
        QCOMPARE(ninja.exitCode(), 0);
        const QString inputs = QString::fromUtf8(ninja.readAllStandardOutput());
        for (const char* needed : {"bin/data/app.so", "bin/libengine.so", "bin/liburl_opening_plugin.so",
                                   "bin/libmedia_plugin.so", "app/assets/app_assets"}) {
            QVERIFY2(inputs.contains(QLatin1String(needed)), needed);
        }
        QVERIFY(targets.contains(QStringLiteral("sample_gateway")));
        QVERIFY2(!inputs.contains(QLatin1String("tests/")), "a test is built for the run");
    }

    // A busy port: the gateway's own message, a failed status, and no app talking to whatever answers.
    void gatewayThatCannotStartStopsTheRun() {
        QTcpServer occupant;
        QVERIFY(occupant.listen(QHostAddress::LocalHost, 0));
        FakeBuild build(occupant.serverPort(), QStringLiteral(LUMORA_SAMPLE_GATEWAY));
        QProcess run;
        startRun(run, build);
        QVERIFY(run.waitForFinished(60000));
        const QString errors = QString::fromUtf8(run.readAllStandardError());
        QVERIFY2(run.exitCode() != 0, qPrintable(errors));
        QVERIFY2(errors.contains(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(occupant.serverPort())),
                 qPrintable(errors));
        QVERIFY2(errors.contains(QStringLiteral("the app was not started")), qPrintable(errors));
        QVERIFY(!QFile::exists(build.path("app.pid")));
    }

    // Without a display: a virtual one, a screenshot of the window alone, the display's number with the
    // VNC server that shows it, and a word on how to stop; Ctrl+C then ends the app, the display and the
    // gateway.
    void headlessRunShowsTheWindowAndStops() {
        QTemporaryDir scripts;
        const quint16 port = [] {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            return probe.serverPort();
        }();
        FakeBuild build(port, writeStubGateway(scripts));
        QProcess run;
        startRun(run, build);
        QString output;
        QVERIFY(QTest::qWaitFor(
            [&] {
                output += QString::fromUtf8(run.readAllStandardOutput());
                return output.contains(QStringLiteral("VNC viewer")) || run.state() == QProcess::NotRunning;
            },
            60000));
        QVERIFY2(run.state() == QProcess::Running, qPrintable(output + run.readAllStandardError()));
        const QString screenshot = build.path("run-screenshot.png");
        QVERIFY2(output.contains(QStringLiteral("screenshot of the window saved to ") + screenshot),
                 qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("press Ctrl+C to stop it")), qPrintable(output));
        const QImage picture(screenshot);
        QCOMPARE(picture.size(), QSize(320, 200));
        QCOMPARE(picture.pixelColor(160, 100), QColor(0x00, 0x4C, 0x52));

        // The display it names is the app's.
        const QRegularExpressionMatch shownOn =
            QRegularExpression(QStringLiteral(R"(virtual display (:(\d+)) \(number (\d+)\))")).match(output);
        QVERIFY2(shownOn.hasMatch(), qPrintable(output));
        QCOMPARE(shownOn.captured(3), shownOn.captured(2));
        QProcess windowInfo;
        windowInfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-display"), shownOn.captured(1),
                                                      QStringLiteral("-name"), QStringLiteral("lumora")});
        QVERIFY(windowInfo.waitForFinished(20000));
        QCOMPARE(windowInfo.exitCode(), 0);
        // The VNC server it names serves that display, as given, with the password it asks for kept in
        // the user's home.
        const QRegularExpressionMatch vnc =
            QRegularExpression(QStringLiteral(R"(in another terminal: (x11vnc [^,]+),)")).match(output);
        QVERIFY2(vnc.hasMatch(), qPrintable(output));
        QStringList vncArguments = vnc.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY(vncArguments.contains(shownOn.captured(1)));
        QVERIFY(vncArguments.contains(QStringLiteral("-localhost")));
        const QString vncProgram = vncArguments.takeFirst();
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".vnc")));
        QCOMPARE(QProcess::execute(vncProgram, {QStringLiteral("-storepasswd"), QStringLiteral("sample"),
                                                home.filePath(QStringLiteral(".vnc/passwd"))}),
                 0);
        QProcess vncServer;
        QProcessEnvironment vncEnvironment = QProcessEnvironment::systemEnvironment();
        vncEnvironment.insert(QStringLiteral("HOME"), home.path());
        vncServer.setProcessEnvironment(vncEnvironment);
        vncServer.setProcessChannelMode(QProcess::MergedChannels);
        vncServer.start(vncProgram, vncArguments);
        QString vncOutput;
        QRegularExpressionMatch vncPort;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         vncOutput += QString::fromLocal8Bit(vncServer.readAll());
                         vncPort = QRegularExpression(QStringLiteral(R"(^PORT=(\d+)$)"),
                                                      QRegularExpression::MultilineOption)
                                       .match(vncOutput);
                         return vncPort.hasMatch() || vncServer.state() == QProcess::NotRunning;
                     },
                     30000) &&
                     vncPort.hasMatch(),
                 qPrintable(vncOutput));
        QTcpSocket viewer;
        viewer.connectToHost(QHostAddress::LocalHost, vncPort.captured(1).toUShort());
        QVERIFY(viewer.waitForConnected(10000));
        QByteArray greeting;
        QVERIFY(QTest::qWaitFor(
            [&] {
                viewer.waitForReadyRead(100);
                greeting += viewer.readAll();
                return greeting.size() >= 12;
            },
            10000));
        QVERIFY2(greeting.startsWith("RFB 003."), greeting.constData());
        viewer.abort();
        // It ends by itself once its one viewer has gone; one still cleaning up on a busy machine is
        // stopped, since what it does after the viewer has gone is not the run's.
        if (vncServer.state() != QProcess::NotRunning) {
            vncServer.terminate();
            if (!vncServer.waitForFinished(10000)) {
                vncServer.kill();
                QVERIFY(vncServer.waitForFinished(10000));
            }
        }

        const qint64 app = pidIn(build.path("app.pid"));
        const qint64 gateway = pidIn(build.path("gateway.pid"));
        QVERIFY(isRunning(app));
        QVERIFY(isRunning(gateway));
        ::kill(pid_t(run.processId()), SIGINT);
        QVERIFY(run.waitForFinished(20000));
        QCOMPARE(run.exitCode(), 130);
        QTRY_VERIFY(!isRunning(app));
        QTRY_VERIFY(!isRunning(gateway));
    }
};

QTEST_GUILESS_MAIN(TestRunCommand)
#include "tst_run_command.moc"
