// A QML test run as tst_qml_warnings drives it: each function loads one small item, some of which print a
// QML warning in the function or once the run is over.
#include "qml_warnings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

class QmlWarningProbe : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;
    // Outlives the run: goes with the test object, after the last function.
    std::unique_ptr<QObject> m_kept;

    std::unique_ptr<QObject> load(const QByteArray& body) {
        testing_support::watchQmlWarnings();
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\n" + body + "\n", QUrl(QStringLiteral("qrc:/probe/Probe.qml")));
        std::unique_ptr<QObject> made(component.create());
        if (!made) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        return made;
    }

private slots:
    void quiet() { QVERIFY(load("Item { width: 10; height: width }")); }
    void throwsInBinding() { QVERIFY(load("Item { property int w: parent.width }")); }
    void bindingLoop() { QVERIFY(load("Item { width: height + 1; height: width + 1 }")); }
    void consoleWarning() { QVERIFY(load("Item { Component.onCompleted: console.warn(\"odd\") }")); }
    void throwsOnTeardown() {
        m_kept = load("Item { property Item other; Component.onDestruction: other.visible = false }");
        QVERIFY(m_kept);
    }
    void allowedWarning() {
        testing_support::allowQmlWarning(QRegularExpression(QStringLiteral("Binding loop detected")));
        QVERIFY(load("Item { width: height + 1; height: width + 1 }"));
    }
    // A C++ warning is no concern of the watch.
    void plainWarning() { qWarning("a line of the application's own"); }
};

LUMORA_QML_TEST_MAIN(QmlWarningProbe)
#include "qml_warning_probe.moc"
