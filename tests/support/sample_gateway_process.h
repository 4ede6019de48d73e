#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace testing_support {

// The real sample gateway (build/bin/sample_gateway) as a child process on a free loopback port, with a
// media cache the test names (kept between runs, so only the first start draws the media). It ends with
// the test, also when the test is killed.
class SampleGatewayProcess : public QObject {
    Q_OBJECT
public:
    SampleGatewayProcess();
    ~SampleGatewayProcess() override;

    // Starts it with `--port 0 --media <mediaFolder>` and `arguments`, and waits until it prints
    // "listening on 127.0.0.1:PORT" (the first start makes the media first). False, with the reason in
    // errorString(), when it does not.
    bool start(const QString& mediaFolder, const QStringList& arguments = {}, int timeoutMs = 120000);

    [[nodiscard]] quint16 port() const { return m_port; }
    // "http://127.0.0.1:PORT".
    [[nodiscard]] QString baseUrl() const;
    // All it has printed so far.
    [[nodiscard]] const QByteArray& output() const { return m_output; }
    [[nodiscard]] QString errorString() const { return m_error; }

    // Waits until it has printed, after the first `from` bytes of its output, a text matching `pattern`;
    // gives the pattern's first group, or the empty text when `timeoutMs` passes first.
    QString waitForOutput(const QRegularExpression& pattern, qsizetype from, int timeoutMs);

private:
    QProcess m_process;
    QByteArray m_output;
    quint16 m_port = 0;
    QString m_error;
};

} // namespace testing_support
