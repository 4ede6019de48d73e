/*
 * Runs the sample gateway as a child process and learns its port from what it prints. The
 * constructor feeds standard output into m_output, which start() and waitForOutput() search;
 * port() and baseUrl() mean something only after start() succeeds, and the destructor ends a child
 * still running.
 */
#include "sample_gateway_process.h"

#include <QDir>
#include <QTest>

#include <sys/prctl.h>

#include <csignal>

namespace testing_support {

SampleGatewayProcess::SampleGatewayProcess() {
    connect(&m_process, &QProcess::readyReadStandardOutput, this,
            [this] { m_output += m_process.readAllStandardOutput(); });
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // PR_SET_PDEATHSIG is set in the child before exec, so the kernel sends it SIGTERM when the
    // test process that started it dies.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

SampleGatewayProcess::~SampleGatewayProcess() {
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    // SIGTERM first so it can end in order; after 5 s without finishing it is killed and then
    // waited for without a limit.
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool SampleGatewayProcess::start(const QString& mediaFolder, const QStringList& arguments, int timeoutMs) {
    QDir().mkpath(mediaFolder);
    // Port 0 leaves the choice to the gateway, so its printed line is the only way to learn the
    // port.
    m_process.start(
        QStringLiteral(LUMORA_BIN_DIR "/sample_gateway"),
        QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--media"), mediaFolder} +
            arguments);
    if (!m_process.waitForStarted()) {
        m_error = m_process.errorString();
        return false;
    }
    const QString port = waitForOutput(
        QRegularExpression(QStringLiteral(R"(listening on 127\.0\.0\.1:(\d+)\n)")), 0, timeoutMs);
    if (port.isEmpty()) {
        m_error = QStringLiteral("it did not say where it listens: ") + QString::fromUtf8(m_output) +
                  QString::fromUtf8(m_process.readAllStandardError());
        return false;
    }
    m_port = quint16(port.toUInt());
    return true;
}

QString SampleGatewayProcess::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString SampleGatewayProcess::waitForOutput(const QRegularExpression& pattern, qsizetype from,
                                            int timeoutMs) {
    QString found;
    const auto printed = [&] {
        // Each poll matches again everything after `from`, so a line split across reads still
        // matches once complete.
        const auto match = pattern.match(QString::fromUtf8(m_output.mid(from)));
        if (match.hasMatch()) {
            found = match.captured(1);
        }
        return match.hasMatch();
    };
    // Its output arrives through the event loop; a gateway that has ended prints nothing more.
    (void)QTest::qWaitFor([&] { return printed() || m_process.state() == QProcess::NotRunning; }, timeoutMs);
    // Output may still sit unread when the child has ended or the wait timed out, so it is read
    // and matched once more.
    m_output += m_process.readAllStandardOutput();
    printed();
    return found;
}

} // namespace testing_support
