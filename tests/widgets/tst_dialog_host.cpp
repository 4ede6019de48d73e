// The dialog host over components that are not all dialogs: one that lacks a name the host calls or
// listens to is refused with a critical line naming it, and one that has them all opens and closes.
#include "kit_window.h"
#include "qml_warnings.h"

#include "zentrel_widgets/dialog_host.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A stand-in with every name the host uses: the initial properties it sets, open() and close(), and the
// two signals it waits on.
QByteArray standIn(const QByteArray& without) {
    QByteArray text = "import QtQuick\nQtObject {\n"
                      "    property Item parent\n    property bool modal\n    property real z\n"
                      "    property int closePolicy\n    property bool opened\n";
    if (without != "aboutToHide()") {
        text += "    signal aboutToHide()\n";
    }
    if (without != "closed()") {
        text += "    signal closed()\n";
    }
    if (without != "open()") {
        text += "    function open() { opened = true }\n";
    }
    if (without != "close()") {
        text += "    function close() { opened = false; aboutToHide(); closed() }\n";
    }
    return text + "}\n";
}

} // namespace

class TestDialogHost : public QObject {
    Q_OBJECT

    QTemporaryDir m_components;

    QUrl write(const QByteArray& qml) {
        const QString path = m_components.filePath(QStringLiteral("StandIn%1.qml").arg(m_written++));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(qml) != qml.size()) {
            return {};
        }
        return QUrl::fromLocalFile(path);
    }
    int m_written = 0;

private slots:
    void nameCheck_data() {
        QTest::addColumn<QByteArray>("missing");
        QTest::addRow("none missing") << QByteArray();
        for (const char* name : {"open()", "close()", "aboutToHide()", "closed()"}) {
            QTest::addRow("no %s", name) << QByteArray(name);
        }
    }
    void nameCheck() {
        QFETCH(QByteArray, missing);
        KitWindow kit;
        QVERIFY(kit.load("Item { objectName: \"host\"; anchors.fill: parent }", 400, 300));
        zentrel_widgets::DialogHost host;
        host.setParentItem(kit.find(QStringLiteral("host")));
        const QUrl component = write(standIn(missing));
        QVERIFY(component.isValid());

        if (!missing.isEmpty()) {
            const QRegularExpression line(QStringLiteral("dialogs: .*StandIn\\d+\\.qml has no %1")
                                              .arg(QRegularExpression::escape(QString::fromLatin1(missing))));
            testing_support::allowQmlWarning(line);
            QTest::ignoreMessage(QtCriticalMsg, line);
        }
        QObject* dialog = host.open(component);
        if (!missing.isEmpty()) {
            // Refused: a dialog the host could not close or see close would hold "a dialog is open".
            QVERIFY(!dialog);
            QCOMPARE(host.openCount(), 0);
            return;
        }
        QVERIFY(dialog);
        QVERIFY(dialog->property("opened").toBool());
        QCOMPARE(host.openCount(), 1);
        QSignalSpy closed(&host, &zentrel_widgets::DialogHost::dialogClosed);
        host.closeAll();
        QCOMPARE(closed.size(), 1);
        QCOMPARE(host.openCount(), 0);
    }
};

LUMORA_QML_TEST_MAIN(TestDialogHost)
#include "tst_dialog_host.moc"
