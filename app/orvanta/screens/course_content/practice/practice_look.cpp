/*
 * Builds the practice screen's look as one plain value from the selected session file and the
 * send-practice form state. The form fields are set first and hold even without a file. The file
 * then sets the title, the start block, the deadline text, the score and the teacher's comment.
 */
#include "orvanta/screens/course_content/practice/practice_look.h"

#include "orvanta/utils/formatting.h"

namespace orvanta::screens::course_content::practice {

namespace {

const QColor primary = QColor::fromRgba(0xFF004C52);

// The delivered homework, as its last sending left it.
bool isDelivered(const models::SessionFile& file) {
    // Both delivery and status must equal 1; every other combination counts as not delivered.
    return file.practiceDelivery == 1 && file.practiceStatus == 1;
}

} // namespace

PracticeLook practiceLook(const models::SessionFile* file,
                          const cubits::send_practice::SendPracticeState& form) {
    PracticeLook look;
    look.showForm = form.isShowForm;
    look.sending = form.isUploading();
    look.fileFrameColor =
        QColor::fromRgba(form.isShowErrorFileSelector.value_or(false) ? accentRed : fileFrameRest);
    look.pickerText =
        form.binaryFile ? form.fileName.value_or(QString()) : QStringLiteral("فایل خود را انتخاب کنید");
    look.showOpenFormButton = !form.isShowForm;
    // Without a file only the form fields are set, and everything else keeps PracticeLook's
    // defaults.
    if (!file) {
        return look;
    }
    look.title = file->title.value_or(QString());
    look.description = file->description.value_or(QString());
    look.openFormEnabled = !file->isPracticeEnded.value_or(false);

    // The start block shows when the practice has status 2 or has no score yet.
    look.showStartBlock = file->practiceStatus == 2 || !file->practiceScore;
    const bool delivered = isDelivered(*file);
    look.startText = delivered ? QString() : QStringLiteral("تمرین را شروع کنید");
    if (file->practiceDate) {
        const QDateTime deadline = file->practiceDate->toLocalTime();
        look.showExpireText = true;
        if (delivered) {
            look.expireText = QStringLiteral("تمرین شما با موفقیت بارگذاری شد ");
            look.expireColor = primary;
        } else {
            // A deadline before 2001 gets the plain send text with no date. A later deadline is
            // written out in the Shamsi calendar with its clock time.
            look.expireText = deadline.date().year() < 2001
                                  ? QStringLiteral("پاسخ تمرین خود را ارسال نمایید.")
                                  : QStringLiteral("ارسال تمرین تا تاریخ ") +
                                        utils::toShamsiAndClock(deadline) +
                                        QStringLiteral("  قابل قبول می باشد");
            // An undelivered practice with delivery 1 uses the red accent; otherwise it uses the
            // primary colour.
            look.expireColor = file->practiceDelivery == 1 ? QColor::fromRgba(accentRed) : primary;
        }
    }

    if (file->practiceScore) {
        look.showScore = true;
        look.scoreText = QString::number(*file->practiceScore) + QStringLiteral(" از 100");
        // A score of 50 or more uses the primary colour and 49 or less the red accent; for
        // example, 50 is primary and 49 is red.
        look.scoreColor = *file->practiceScore > 49 ? primary : QColor::fromRgba(accentRed);
    }
    // Status 2 shows the needed-again notice; the same status also forces the start block.
    look.showNeededAgain = file->practiceStatus == 2;
    const QString comment = file->practiceTeacherDescription.value_or(QString());
    // An absent or empty teacher comment hides its block.
    look.showTeacherDescription = !comment.isEmpty();
    look.teacherDescription = comment;
    return look;
}

} // namespace orvanta::screens::course_content::practice
