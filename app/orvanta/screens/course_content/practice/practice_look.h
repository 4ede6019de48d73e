#pragma once

#include "orvanta/cubits/send_practice/send_practice_state.h"
#include "orvanta/models/course_content_model.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::course_content::practice {

// What the homework view shows, from the homework item's values and its form's state.
struct PracticeLook {
    Q_GADGET
    QML_VALUE_TYPE(practiceLook)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(bool showStartBlock MEMBER showStartBlock CONSTANT)
    Q_PROPERTY(QString startText MEMBER startText CONSTANT)
    Q_PROPERTY(bool showExpireText MEMBER showExpireText CONSTANT)
    Q_PROPERTY(QString expireText MEMBER expireText CONSTANT)
    Q_PROPERTY(QColor expireColor MEMBER expireColor CONSTANT)
    Q_PROPERTY(bool showOpenFormButton MEMBER showOpenFormButton CONSTANT)
    Q_PROPERTY(bool openFormEnabled MEMBER openFormEnabled CONSTANT)
    Q_PROPERTY(bool showForm MEMBER showForm CONSTANT)
    Q_PROPERTY(QColor fileFrameColor MEMBER fileFrameColor CONSTANT)
    Q_PROPERTY(QString pickerText MEMBER pickerText CONSTANT)
    Q_PROPERTY(bool sending MEMBER sending CONSTANT)
    Q_PROPERTY(bool showScore MEMBER showScore CONSTANT)
    Q_PROPERTY(QString scoreText MEMBER scoreText CONSTANT)
    Q_PROPERTY(QColor scoreColor MEMBER scoreColor CONSTANT)
    Q_PROPERTY(bool showNeededAgain MEMBER showNeededAgain CONSTANT)
    Q_PROPERTY(bool showTeacherDescription MEMBER showTeacherDescription CONSTANT)
    Q_PROPERTY(QString teacherDescription MEMBER teacherDescription CONSTANT)

public:
    QString title;
    QString description; // HTML
    // The start block: shown while the homework is to be sent again or has no score.
    bool showStartBlock = false;
    // "Start the homework"; empty (a gap) once it is delivered.
    QString startText;
    bool showExpireText = false;
    QString expireText;
    QColor expireColor;
    bool showOpenFormButton = false;
    bool openFormEnabled = false;
    bool showForm = false;
    QColor fileFrameColor;
    QString pickerText;
    bool sending = false;
    bool showScore = false;
    QString scoreText; // "<score> از 100"
    QColor scoreColor;
    bool showNeededAgain = false;
    bool showTeacherDescription = false;
    QString teacherDescription;

    friend bool operator==(const PracticeLook&, const PracticeLook&) = default;
};

inline constexpr QRgb accentRed = 0xFFFF5252;
inline constexpr QRgb fileFrameRest = 0xFFD7D7D7;

// What shows for `file` (nothing of the item for none) with its form in `form`; deadlines are read in
// local time.
// - The start block while practiceStatus is 2 or no score is present; in it "start the homework" (a gap
//   once delivered: practiceDelivery 1 and practiceStatus 1) and, with a deadline, one of: the delivered
//   sentence (primary colour), "send your answer" for a deadline before 2001, or the dated sentence; the
//   last two red when practiceDelivery is 1. The form's button while the form is closed, without action
//   once isPracticeEnded is true.
// - The score when present: primary from 50, red below. The resend mark exactly when practiceStatus is 2.
//   The teacher's comment when present and not empty.
[[nodiscard]] PracticeLook practiceLook(const models::SessionFile* file,
                                        const cubits::send_practice::SendPracticeState& form);

} // namespace orvanta::screens::course_content::practice
