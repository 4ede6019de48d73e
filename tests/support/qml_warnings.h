#pragma once

#include <QRegularExpression>
#include <QtTest>

namespace testing_support {

// Fails the run on any warning QML prints: a binding that throws, a binding loop, an anchor it refuses, a
// console warning, a critical line of the application (a QML name the dialog adapter misses), whichever
// object printed it and whenever, the teardown of windows and pages included.
// Inside a test function the function fails at once; what comes after the last function (the test
// object's own teardown) fails the run at its end. Every line is still printed as it comes.
//
// Takes the top of the message handlers when called; the QML test support calls it for every engine and
// window it makes. Idempotent.
void watchQmlWarnings();

// Lets the current test function print QML warnings that match `pattern`: what a Qt element reports of
// a failure the test brings about on purpose (a picture that cannot be fetched). The line is printed as
// any other.
void allowQmlWarning(const QRegularExpression& pattern);

// What the run returns once its QML warnings are counted: `result`, or a failure when a QML warning was
// printed that the run has not already failed for. Lists every warning seen, with the test function it
// came in.
int qmlWarningsVerdict(int result);

} // namespace testing_support

// QTEST_MAIN for tests that load QML: the same application and run, then the test object's teardown
// watched as well, and the warnings' verdict.
#define LUMORA_QML_TEST_MAIN(TestObject)                                                                     \
    int main(int argc, char* argv[]) {                                                                       \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                   \
        QTEST_MAIN_SETUP()                                                                                   \
        int result = 0;                                                                                      \
        {                                                                                                    \
            TestObject tc;                                                                                   \
            QTEST_SET_MAIN_SOURCE_PATH                                                                       \
            result = QTest::qExec(&tc, argc, argv);                                                          \
            testing_support::watchQmlWarnings();                                                             \
        }                                                                                                    \
        return testing_support::qmlWarningsVerdict(result);                                                  \
    }
