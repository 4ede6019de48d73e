// The watch on what QML prints: a QML run with a warning in a function or in its teardown fails, and
// names what was printed; a quiet one, or one with warnings of its own C++ only, passes.
#include <QProcess>
#include <QtTest>

class TestQmlWarnings : public QObject {
    Q_OBJECT
private slots:
    void verdict_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("reported");
        QTest::newRow("quiet") << "quiet" << false << QString();
        QTest::newRow("plain C++ warning") << "plainWarning" << false << QString();
        QTest::newRow("allowed in its function") << "allowedWarning" << false << QString();
        QTest::newRow("binding throws")
            << "throwsInBinding" << true << "in throwsInBinding: qrc:/probe/Probe.qml:2";
        QTest::newRow("binding loop") << "bindingLoop" << true << "in bindingLoop: qrc:/probe/Probe.qml:2";
        QTest::newRow("console warning") << "consoleWarning" << true << "in consoleWarning:";
        QTest::newRow("teardown after the run")
            << "throwsOnTeardown" << true << "in (after the last test): qrc:/probe/Probe.qml:2";
    }
    void verdict() {
        QFETCH(QString, function);
        QFETCH(bool, fails);
        QFETCH(QString, reported);
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QStringLiteral(LUMORA_PROBE_PATH), {function});
        QVERIFY(probe.waitForFinished(60'000));
        const QString output = QString::fromUtf8(probe.readAll());
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QVERIFY2((probe.exitCode() != 0) == fails, qPrintable(output));
        if (fails) {
            QVERIFY2(output.contains(QLatin1String("QML warning(s) printed during the run")),
                     qPrintable(output));
            QVERIFY2(output.contains(reported), qPrintable(output));
        } else {
            QVERIFY2(!output.contains(QLatin1String("QML warning")), qPrintable(output));
        }
    }
};

QTEST_GUILESS_MAIN(TestQmlWarnings)
#include "tst_qml_warnings.moc"
