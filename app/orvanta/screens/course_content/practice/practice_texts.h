#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::course_content::practice {

// What an edit of the description put in beyond the field's limit, as the range of the edited text to
// take out again: the end of the new input, so the text that was there stays whole. Typing into a full
// text thus changes nothing and a paste keeps what fits, as a maximum length has it. Empty when the
// edit fits.
struct DescriptionOverflow {
    Q_GADGET
    QML_VALUE_TYPE(descriptionOverflow)
    Q_PROPERTY(int start MEMBER start CONSTANT)
    Q_PROPERTY(int end MEMBER end CONSTANT)
    Q_PROPERTY(bool any READ any CONSTANT)

public:
    int start = 0;
    int end = 0;

    [[nodiscard]] bool any() const { return end > start; }
    friend bool operator==(const DescriptionOverflow&, const DescriptionOverflow&) = default;
};

// The homework view's fixed texts, pictures and the description field's limits.
class PracticeTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString sendText READ sendText CONSTANT)
    Q_PROPERTY(QString descriptionLabel READ descriptionLabel CONSTANT)
    Q_PROPERTY(QString cancelText READ cancelText CONSTANT)
    Q_PROPERTY(QString scoreLabel READ scoreLabel CONSTANT)
    Q_PROPERTY(QString neededAgainText READ neededAgainText CONSTANT)
    Q_PROPERTY(QString teacherDescriptionLabel READ teacherDescriptionLabel CONSTANT)
    Q_PROPERTY(QUrl pickerPicture READ pickerPicture CONSTANT)
    Q_PROPERTY(QColor accentRed READ accentRed CONSTANT)
    Q_PROPERTY(int descriptionMaxLength READ descriptionMaxLength CONSTANT)
    Q_PROPERTY(int descriptionMinLines READ descriptionMinLines CONSTANT)
    Q_PROPERTY(int descriptionMaxLines READ descriptionMaxLines CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QString sendText() { return QStringLiteral("ارسال تمرین"); }
    [[nodiscard]] static QString descriptionLabel() { return QStringLiteral("توضیحات"); }
    [[nodiscard]] static QString cancelText() { return QStringLiteral("انصراف"); }
    [[nodiscard]] static QString scoreLabel() { return QStringLiteral("نمره دریافتی شما:"); }
    // Eight spaces on either side of the words.
    [[nodiscard]] static QString neededAgainText();
    [[nodiscard]] static QString teacherDescriptionLabel() { return QStringLiteral("توضیحات استاد شما:"); }
    [[nodiscard]] static QUrl pickerPicture();
    [[nodiscard]] static QColor accentRed();
    [[nodiscard]] static int descriptionMaxLength() { return 1000; }
    [[nodiscard]] static int descriptionMinLines() { return 6; }
    [[nodiscard]] static int descriptionMaxLines() { return 20; }

    // The description field's counter: "<length>/1000".
    Q_INVOKABLE static QString descriptionCounter(int length);
    // For an edit from `before` (the text the field last kept) to `after`, with the caret at `cursor`
    // (where what was put in ends).
    Q_INVOKABLE static orvanta::screens::course_content::practice::DescriptionOverflow
    descriptionOverflow(const QString& before, const QString& after, int cursor);
};

} // namespace orvanta::screens::course_content::practice
