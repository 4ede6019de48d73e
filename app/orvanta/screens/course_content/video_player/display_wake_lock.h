#pragma once

#include <QObject>

namespace orvanta::screens::course_content::video_player {

// Keeps the display from blanking or locking while held: on Windows through the thread's execution
// state, on Linux through the desktop's screen-saver inhibition (where the session offers one). Released
// when it goes. Use it on the UI thread.
class DisplayWakeLock : public QObject {
    Q_OBJECT
public:
    explicit DisplayWakeLock(QObject* parent = nullptr);
    ~DisplayWakeLock() override;

    void setHeld(bool held);
    [[nodiscard]] bool isHeld() const { return m_held; }

private:
    bool m_held = false;
    quint32 m_cookie = 0; // the desktop's inhibition, 0 when none
};

} // namespace orvanta::screens::course_content::video_player
