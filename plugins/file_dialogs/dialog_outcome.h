#pragma once

#include <QObject>

// Turns a dialog's accepted() and rejected() signals, or its destruction before either, into one
// `finished` signal that a coroutine can wait for.
class DialogOutcome final : public QObject {
    Q_OBJECT
public:
    explicit DialogOutcome(QObject* dialog);

signals:
    void finished(bool accepted);

private slots:
    void onAccepted() { finish(true); }
    void onRejected() { finish(false); }

private:
    void finish(bool accepted);

    bool m_done = false;
};
