/*
 * Builds a throwaway install of the host in a temporary folder and runs it there. The constructor
 * copies the executable, links the build's shared libraries beside it and creates an empty data
 * folder; `isValid()` must be true before the other helpers are used, because they write into that
 * data folder. A test then fills the folder with `app.so`, assets or other files, runs the host
 * through `run`, and reads `probe.json` back through `probeRecord`.
 */
#include "host_install.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QTimer>

// Each early return leaves `m_valid` false.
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
    // Finding no libraries counts as failure, as does a `data` folder that cannot be made or
    // already exists, since `mkdir` then returns false.
    m_valid = !libraries.isEmpty() && QDir(m_dir.path()).mkdir(QStringLiteral("data"));
}

bool HostInstall::useAppLibrary(const QString& library) {
    // Like any `QFile::link`, this fails when `data/app.so` already exists.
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
    // A short write counts as failure, and an existing file is truncated, so only the last bytes
    // written under a name remain.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool HostInstall::putBesideExecutable(const QString& library, const QString& name) {
    // `QFile::copy` does not overwrite, so a name already taken beside the executable returns
    // false.
    return QFile::copy(library, m_dir.filePath(name));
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
    // `extra` is inserted last, so its entries override the system ones, `QT_QPA_PLATFORM`
    // included.
    environment.insert(extra);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory.isEmpty() ? m_dir.path() : workingDirectory);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    Result result;
    // A host that never starts gives `finished` false and `exitCode` -1.
    if (!process.waitForStarted(5000)) {
        return result;
    }
    // The loop runs while the host does, so servers of the test's own (a stream the host plays) answer.
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // If the host has already ended, this skips the loop rather than waiting out the whole timer
    // for a `finished` signal that may already have gone.
    if (process.state() != QProcess::NotRunning) {
        loop.exec();
    }
    // Still running here means the timer fired; the host is then killed, and no exit code or
    // standard error is collected.
    result.finished = process.state() == QProcess::NotRunning;
    if (!result.finished) {
        process.kill();
        process.waitForFinished(5000);
        return result;
    }
    // A crash also reports -1, the same value as a host that never started.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.standardError = process.readAllStandardError();
    return result;
}

QJsonObject HostInstall::probeRecord() const {
    QFile file(QDir(dataFolder()).filePath(QStringLiteral("probe.json")));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Unparsable JSON, or a document whose root is not an object, also gives an empty object.
    return QJsonDocument::fromJson(file.readAll()).object();
}
