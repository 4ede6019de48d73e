// The sample gateway: a stand-in for the platform's gateway on loopback, with Persian sample data, for
// running the app locally and for end-to-end checks.

#include "gateway.h"
#include "http_server.h"
#include "media_library.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>
#include <memory>

namespace {

// The bundled font beside the app, so Persian text in pictures and documents is shaped properly.
QString loadFont() {
    // Every .ttf in data/assets/fonts beside the executable is registered. The family of the first
    // one that loads, in file name order, is returned, and "DejaVu Sans" is the fallback when none
    // load.
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/data/assets/fonts"));
    QString family;
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(file));
        if (id >= 0 && family.isEmpty()) {
            family = QFontDatabase::applicationFontFamilies(id).value(0);
        }
    }
    return family.isEmpty() ? QStringLiteral("DejaVu Sans") : family;
}

// Every setup error exits with status 2 after one line on stderr.
[[noreturn]] void fail(const QString& message) {
    std::fprintf(stderr, "sample_gateway: %s\n", qPrintable(message));
    std::exit(2);
}

} // namespace

int main(int argc, char* argv[]) {
    // A server without a screen: pictures and documents are drawn off screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sample_gateway"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sample gateway on 127.0.0.1 with Persian sample data."));
    parser.addHelpOption();
    // The port 0 lets the system choose; the port actually bound is printed below.
    const QCommandLineOption port(QStringLiteral("port"), "Port on 127.0.0.1; 0 picks a free one.", "N",
                                  "47810");
    const QCommandLineOption media(QStringLiteral("media"), "Cache folder of the generated media.", "DIR",
                                   QDir::temp().filePath(QStringLiteral("lumora-sample-media")));
    const QCommandLineOption captcha(QStringLiteral("captcha"),
                                     "Sign-in requests answer 499 until a captcha is solved.");
    const QCommandLineOption failStatus(
        QStringLiteral("fail"), "The next requests answer this status (e.g. 499, 401, 500).", "STATUS");
    const QCommandLineOption failCount(QStringLiteral("fail-count"),
                                       "How many requests --fail applies to; -1: all.", "N", "1");
    const QCommandLineOption delay(QStringLiteral("delay"), "Every answer waits this long.", "MS", "0");
    const QCommandLineOption latest(QStringLiteral("latest-version"),
                                    "Announce a newer app version, e.g. 1.3.0+130.", "NAME+BUILD");
    const QCommandLineOption force(QStringLiteral("force-update"),
                                   "The announced version must be installed.");
    const QCommandLineOption emptyWallet(QStringLiteral("empty-wallet"),
                                         "The wallet answers no last invoice and no orders.");
    // The environment's default lets a check record the gateway that a script or a test starts.
    const QCommandLineOption recordFile(QStringLiteral("record"),
                                        "Append every request and every secret handed out to this file.",
                                        "FILE", qEnvironmentVariable("SAMPLE_GATEWAY_RECORD"));
    parser.addOptions(
        {port, media, captcha, failStatus, failCount, delay, latest, force, emptyWallet, recordFile});
    parser.process(app);

    bool ok = false;
    const uint portNumber = parser.value(port).toUInt(&ok);
    if (!ok || portNumber > 65535) {
        fail(QStringLiteral("--port needs a number from 0 to 65535"));
    }
    sample_gateway::Behaviour behaviour;
    behaviour.captcha = parser.isSet(captcha);
    // Every option except --captcha goes through Behaviour::apply, the same path the control
    // endpoint uses. --fail-count is only passed along with --fail and defaults to 1.
    sample_gateway::Json changes = sample_gateway::Json::object();
    if (parser.isSet(failStatus)) {
        changes["fail"] = parser.value(failStatus).toInt();
        changes["failCount"] = parser.value(failCount).toInt();
    }
    // toInt gives 0 for text that is not a number, so a malformed --delay means no delay.
    changes["delayMs"] = parser.value(delay).toInt();
    if (parser.isSet(latest)) {
        changes["latestVersion"] = parser.value(latest).toStdString();
    }
    changes["forceUpdate"] = parser.isSet(force);
    changes["emptyWallet"] = parser.isSet(emptyWallet);
    QString error;
    if (!behaviour.apply(changes, &error)) {
        fail(error);
    }

    // The server's handler reaches the gateway through this pointer. The gateway is made after
    // listen because its base URL needs the bound port. Requests are handled only once app.exec
    // runs the event loop, by which time the pointer is set.
    std::unique_ptr<sample_gateway::Gateway> gateway;
    sample_gateway::HttpServer server([&gateway](const sample_gateway::HttpRequest& request,
                                                 const sample_gateway::HttpServer::Respond& respond) {
        gateway->handle(request, respond);
    });
    if (!server.listen(quint16(portNumber))) {
        fail(QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(portNumber).arg(server.errorString()));
    }
    const QString baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    auto* library = new sample_gateway::MediaLibrary(parser.value(media), loadFont(), &app);
    gateway = std::make_unique<sample_gateway::Gateway>(baseUrl, library, behaviour,
                                                        QStringLiteral(SAMPLE_GATEWAY_APP_VERSION));
    gateway->recordTo(parser.value(recordFile));
    // Pictures and documents are drawn before the listening line is printed; videos are made in
    // the background after that.
    if (!library->prepare(gateway->data().pictures(), &error)) {
        fail(error);
    }
    // The real port is printed and flushed at once, so a script reading stdout learns it as soon
    // as the gateway is ready.
    std::printf("listening on 127.0.0.1:%u\n", unsigned(server.port()));
    std::fflush(stdout);
    return app.exec();
}
