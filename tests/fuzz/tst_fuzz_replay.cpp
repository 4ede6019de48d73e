// Every seed of the fuzz targets and every input a fuzzer once failed on, run through the target's
// checks in the normal suite.

#include "check.h"
#include "targets.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

// QtTest class whose data function lists one row per stored input and whose test function runs
// that input through its target.
class FuzzReplay : public QObject {
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
};

void FuzzReplay::replay_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("path");
    // Inputs are files under LUMORA_FUZZ_DIR in corpus/<target> and regressions/<target>; a folder
    // that does not exist gives no files.
    const QString root = QStringLiteral(LUMORA_FUZZ_DIR);
    for (const fuzz::Target& target : fuzz::targets()) {
        const QString name = QString::fromLatin1(target.name.data(), qsizetype(target.name.size()));
        int inputs = 0;
        for (const QString& folder : {QStringLiteral("corpus"), QStringLiteral("regressions")}) {
            QDirIterator files(root + u'/' + folder + u'/' + name, QDir::Files);
            while (files.hasNext()) {
                const QString path = files.next();
                // The row name joins folder, target and file name, so a failing row names the file
                // to replay.
                QTest::addRow("%s/%s/%s", qPrintable(folder), qPrintable(name), qPrintable(files.fileName()))
                    << name << path;
                ++inputs;
            }
        }
        // A target without inputs would pass here without running.
        QVERIFY2(inputs > 0, qPrintable(QStringLiteral("no seeds for ") + name));
    }
}

void FuzzReplay::replay() {
    QFETCH(QString, target);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray input = file.readAll();
    const auto targets = fuzz::targets();
    const auto found = std::find_if(targets.begin(), targets.end(), [&](const fuzz::Target& t) {
        return QLatin1StringView(t.name.data(), qsizetype(t.name.size())) == target;
    });
    QVERIFY(found != targets.end());
    // The whole file is the input, as the fuzzer would pass it. Check failures and any other
    // std::exception become failures of this row, while an abort or crash ends the whole run.
    try {
        found->run(reinterpret_cast<const std::uint8_t*>(input.constData()), std::size_t(input.size()));
    } catch (const fuzz::CheckFailure& failure) {
        QFAIL(failure.what());
    } catch (const std::exception& error) {
        QFAIL(qPrintable(QStringLiteral("the reader threw: ") + QString::fromUtf8(error.what())));
    }
}

int main(int argc, char** argv) {
    // Must come before qExec, because it creates the QGuiApplication and opens the typed storage
    // that the targets use.
    fuzz::prepareProcess(argc, argv);
    FuzzReplay test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fuzz_replay.moc"
