#include "qml_warnings.h"

#include <QCoreApplication>
#include <QMutex>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace testing_support {

namespace {

struct SeenWarning {
    QString testFunction;
    QString text;
};

struct Allowance {
    QString testFunction;
    QRegularExpression pattern;
};

QMutex g_mutex;
QList<SeenWarning> g_seen;
QList<Allowance> g_allowed;
QtMessageHandler g_next = nullptr;
thread_local bool t_inHandler = false;

bool isQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtWarningMsg && type != QtCriticalMsg) {
        return false;
    }
    const QLatin1StringView category(context.category ? context.category : "");
    if (category == QLatin1StringView("qml") || category == QLatin1StringView("js") ||
        category.startsWith(QLatin1StringView("qt.qml"))) {
        return true;
    }
    // The application's critical lines: among them a QML object that lacks a name the dialog adapter
    // calls, which would otherwise fail only when the name is first used.
    if (type == QtCriticalMsg && category.startsWith(QLatin1StringView("lumora."))) {
        return true;
    }
    // The engine prints what a binding or a handler throws, and what an element refuses, under the
    // default category, with the file and line it came from.
    static const QRegularExpression qmlSource(QStringLiteral(R"(\.qml:\d+|^<Unknown File>|^QML )"));
    return qmlSource.match(message).hasMatch();
}

// The scene graph offers its own animation driver when it makes its first window; with the test's
// instant one in place Qt refuses that one and says so. That line, and only it, is expected.
bool isRefusedDriverLine(QtMsgType type, const QString& message) {
    return type == QtWarningMsg &&
           message.startsWith(QLatin1StringView("QUnifiedTimer: animation driver already"));
}

void printLine(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}

void watchingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The handler beneath may hand a line back up (the test log does, for other threads): print it
    // plainly then instead of going round.
    if (t_inHandler) {
        printLine(type, context, message);
        return;
    }
    if (isRefusedDriverLine(type, message)) {
        return;
    }
    t_inHandler = true;
    const char* function = QTest::currentTestFunction();
    const QString functionName =
        function ? QString::fromLatin1(function) : QStringLiteral("(after the last test)");
    bool counts = isQmlWarning(type, context, message);
    if (counts) {
        const QMutexLocker lock(&g_mutex);
        counts = std::none_of(g_allowed.cbegin(), g_allowed.cend(), [&](const Allowance& allowed) {
            return function && allowed.testFunction == functionName &&
                   allowed.pattern.match(message).hasMatch();
        });
        if (counts) {
            g_seen.append({functionName, message});
        }
    }
    if (counts) {
        if (function && QCoreApplication::instance() &&
            QThread::currentThread() == QCoreApplication::instance()->thread()) {
            const QByteArray failure = "QML printed a warning: " + message.toUtf8();
            QTest::qFail(failure.constData(), context.file ? context.file : __FILE__,
                         context.file ? context.line : __LINE__);
        }
    }
    if (g_next) {
        g_next(type, context, message);
    } else {
        printLine(type, context, message);
    }
    t_inHandler = false;
}

} // namespace

void watchQmlWarnings() {
    const QtMessageHandler current = qInstallMessageHandler(watchingHandler);
    if (current != watchingHandler) {
        g_next = current;
    }
}

void allowQmlWarning(const QRegularExpression& pattern) {
    const char* function = QTest::currentTestFunction();
    if (!function) {
        qFatal("allowQmlWarning is for the test function that brings the warning about");
    }
    const QMutexLocker lock(&g_mutex);
    g_allowed.append({QString::fromLatin1(function), pattern});
}

int qmlWarningsVerdict(int result) {
    // What was deleted later goes now, so that what its teardown prints counts too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QMutexLocker lock(&g_mutex);
    if (g_seen.isEmpty()) {
        return result;
    }
    std::fprintf(stderr, "FAIL!  : %lld QML warning(s) printed during the run:\n",
                 static_cast<long long>(g_seen.size()));
    for (const SeenWarning& seen : std::as_const(g_seen)) {
        std::fprintf(stderr, "   in %s: %s\n", qPrintable(seen.testFunction), qPrintable(seen.text));
    }
    std::fflush(stderr);
    return result != 0 ? result : 1;
}

} // namespace testing_support
