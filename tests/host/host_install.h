#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A copy of the built host in a folder of its own, with a data folder the test puts together: the host
// finds everything relative to its executable, so each test decides exactly what it finds.
class HostInstall {
public:
    HostInstall();

    [[nodiscard]] bool isValid() const { return m_valid; }
    [[nodiscard]] QString folder() const { return m_dir.path(); }
    [[nodiscard]] QString dataFolder() const { return m_dir.filePath(QStringLiteral("data")); }
    [[nodiscard]] QString executable() const { return m_dir.filePath(QStringLiteral("lumora")); }

    // data/app.so as a link to `library`.
    bool useAppLibrary(const QString& library);
    // data/app.so as a file holding `bytes`.
    bool writeAppLibrary(const QByteArray& bytes);
    // data/assets as a link to the built asset folder.
    bool useAssets();
    bool writeDataFile(const QString& name, const QByteArray& bytes);
    // `library` copied beside the executable under `name`, where the plug-ins look first.
    bool putBesideExecutable(const QString& library, const QString& name);

    struct Result {
        bool finished = false;
        int exitCode = -1;
        QByteArray standardError;
    };
    // Runs the host on the test's display and waits for it to end (killing it after `timeoutMs`), with the
    // test's event loop running meanwhile.
    Result run(const QStringList& arguments = {}, const QProcessEnvironment& extra = {},
               const QString& workingDirectory = {}, int timeoutMs = 20000) const;
    Result runProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& extra,
                      const QString& workingDirectory, int timeoutMs) const;
    // What the probe application wrote, or an empty object when it wrote nothing.
    [[nodiscard]] QJsonObject probeRecord() const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};
