#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::course_content {

// The course content screen's texts and the sizes its dialogs take, for its views.
class CourseContentTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString exitQuestion READ exitQuestion CONSTANT)
    Q_PROPERTY(QString stayText READ stayText CONSTANT)
    Q_PROPERTY(QString leaveText READ leaveText CONSTANT)
    Q_PROPERTY(QString approveGreeting READ approveGreeting CONSTANT)
    // Styled text: the words in red and bold are the dialog's own.
    Q_PROPERTY(QString approveUpdating READ approveUpdating CONSTANT)
    Q_PROPERTY(QString approveAvailableSoon READ approveAvailableSoon CONSTANT)
    Q_PROPERTY(QString approveThanks READ approveThanks CONSTANT)
    Q_PROPERTY(QString backText READ backText CONSTANT)
    Q_PROPERTY(QString notPayedInstallmentText READ notPayedInstallmentText CONSTANT)
    Q_PROPERTY(QString paymentDetailsText READ paymentDetailsText CONSTANT)
    Q_PROPERTY(QString nothingText READ nothingText CONSTANT)
    Q_PROPERTY(QString showMenuLabel READ showMenuLabel CONSTANT)
    Q_PROPERTY(double blockingDialogWidth READ blockingDialogWidth CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QString exitQuestion();
    [[nodiscard]] static QString stayText();
    [[nodiscard]] static QString leaveText();
    // "دانش پذیر عزیز " and the app's Persian name (empty when the flavour has none).
    [[nodiscard]] static QString approveGreeting();
    [[nodiscard]] static QString approveUpdating();
    [[nodiscard]] static QString approveAvailableSoon();
    [[nodiscard]] static QString approveThanks();
    [[nodiscard]] static QString backText();
    [[nodiscard]] static QString notPayedInstallmentText();
    [[nodiscard]] static QString paymentDetailsText();
    [[nodiscard]] static QString nothingText();
    [[nodiscard]] static QString showMenuLabel();
    [[nodiscard]] static double blockingDialogWidth() { return 380; }

    // The leave-course dialog's width for a window `width` wide: 380, 340, 300 on large, medium, small.
    Q_INVOKABLE static double exitDialogWidth(double width);
};

} // namespace orvanta::screens::course_content
