/*
 * Keeps the display awake through one of two paths chosen at compile time. On Windows it sets the
 * thread's execution state; elsewhere it asks the desktop for a screen-saver inhibition over the
 * D-Bus session bus. setHeld is the single way in: it records the wanted state in m_held, and on
 * D-Bus it keeps the cookie the desktop returns in m_cookie so that letting go can hand it back.
 * The destructor lets go, so the lock ends with the object.
 */
#include "orvanta/screens/course_content/video_player/display_wake_lock.h"

#ifdef Q_OS_WIN
#include "orvanta/screens/course_content/video_player/display_wake_win32.h"
#else
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace orvanta::screens::course_content::video_player {

#ifndef Q_OS_WIN
namespace {

QDBusMessage screenSaverCall(const char* method) {
    return QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
        QStringLiteral("org.freedesktop.ScreenSaver"), QLatin1String(method));
}

// Sends UnInhibit with the cookie and does not wait for or read a reply.
void release(quint32 cookie) {
    QDBusMessage call = screenSaverCall("UnInhibit");
    call << cookie;
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}

} // namespace
#endif

DisplayWakeLock::DisplayWakeLock(QObject* parent)
    : QObject(parent) {}

DisplayWakeLock::~DisplayWakeLock() {
    setHeld(false);
}

void DisplayWakeLock::setHeld(bool held) {
    // A repeated value does nothing, so at most one inhibition is asked for per change from let go
    // to held.
    if (m_held == held) {
        return;
    }
    m_held = held;
#ifdef Q_OS_WIN
    win32::requireDisplay(held);
#else
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus the wanted state is still recorded but nothing is asked, and m_cookie
    // stays 0.
    if (!bus.isConnected()) {
        return;
    }
    if (held) {
        QDBusMessage call = screenSaverCall("Inhibit");
        call << QStringLiteral("lumora") << QStringLiteral("video playback");
        // Asynchronous: a desktop without the service answers with an error, which changes nothing. An
        // inhibition that arrives after the lock was let go is released at once.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
            done->deleteLater();
            const QDBusPendingReply<quint32> reply = *done;
            if (reply.isError()) {
                return;
            }
            // Example: held, let go, then held again before the first reply. The first reply finds
            // the lock held with no cookie and keeps its cookie; the second finds a cookie already
            // set and is released.
            if (m_held && m_cookie == 0) {
                m_cookie = reply.value();
            } else {
                release(reply.value());
            }
        });
    } else if (m_cookie != 0) {
        release(std::exchange(m_cookie, 0));
    }
#endif
}

} // namespace orvanta::screens::course_content::video_player
