#include "host_install.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

HostInstall::HostInstall() {
    if (!m_dir.isValid()) {
        return;
    }
    const QDir bin(QStringLiteral(LUMORA_BIN_DIR));
    // The executable is copied: the host resolves its folder from the running file, through any link.
    if (!QFile::copy(bin.filePath(QStringLiteral("lumora")), executable())) {
        return;
    }
    // The libraries it is linked with sit beside it, as links into the build.
    const QStringList libraries =
        bin.entryList({QStringLiteral("*.so"), QStringLiteral("*.so.*")}, QDir::Files);
    for (const QString& library : libraries) {
        if (!QFile::link(bin.filePath(library), m_dir.filePath(library))) {
            return;
        }
    }
    m_valid = !libraries.isEmpty() && QDir(m_dir.path()).mkdir(QStringLiteral("data"));
}

bool HostInstall::useAppLibrary(const QString& library) {
    return QFile::link(library, QDir(dataFolder()).filePath(QStringLiteral("app.so")));
}

bool HostInstall::writeAppLibrary(const QByteArray& bytes) {
    return writeDataFile(QStringLiteral("app.so"), bytes);
}

bool HostInstall::useAssets() {
    return QFile::link(QStringLiteral(LUMORA_ASSETS_DIR),
                       QDir(dataFolder()).filePath(QStringLiteral("assets")));
}

bool HostInstall::writeDataFile(const QString& name, const QByteArray& bytes) {
    QFile file(QDir(dataFolder()).filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

HostInstall::Result HostInstall::run(const QStringList& arguments, const QProcessEnvironment& extra,
                                     const QString& workingDirectory, int timeoutMs) const {
    return runProgram(executable(), arguments, extra, workingDirectory, timeoutMs);
}

HostInstall::Result HostInstall::runProgram(const QString& program, const QStringList& arguments,
                                            const QProcessEnvironment& extra, const QString& workingDirectory,
                                            int timeoutMs) const {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The host shows a real window on the test's display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(extra);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory.isEmpty() ? m_dir.path() : workingDirectory);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    Result result;
    if (!process.waitForStarted(5000)) {
        return result;
    }
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished(5000);
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.standardError = process.readAllStandardError();
    return result;
}

QJsonObject HostInstall::probeRecord() const {
    QFile file(QDir(dataFolder()).filePath(QStringLiteral("probe.json")));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}
