#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zentrel_authentication_fast_responsive {

// The sign-in and captcha views' fixed texts and colours, and the rules of the one-time-code field, for
// the QML to bind to. QML knows it as the singleton SignIn.
class SignInPresentation : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SignIn)
    QML_SINGLETON
    Q_PROPERTY(QString welcomePrefix READ welcomePrefix CONSTANT)
    Q_PROPERTY(QString appNamePersian READ appNamePersian CONSTANT)
    Q_PROPERTY(QString welcomeSuffix READ welcomeSuffix CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString phoneNumberLabel READ phoneNumberLabel CONSTANT)
    Q_PROPERTY(QString registerButtonText READ registerButtonText CONSTANT)
    Q_PROPERTY(QString codeNote READ codeNote CONSTANT)
    Q_PROPERTY(QString resendText READ resendText CONSTANT)
    Q_PROPERTY(QString verifyText READ verifyText CONSTANT)
    Q_PROPERTY(QString backText READ backText CONSTANT)
    Q_PROPERTY(QString captchaInstruction READ captchaInstruction CONSTANT)
    Q_PROPERTY(QString captchaLabel READ captchaLabel CONSTANT)
    Q_PROPERTY(QString captchaImageFailure READ captchaImageFailure CONSTANT)
    Q_PROPERTY(QColor primary READ primary CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor errorAccent READ errorAccent CONSTANT)
    Q_PROPERTY(QColor resendDisabled READ resendDisabled CONSTANT)
    Q_PROPERTY(QColor refreshBorder READ refreshBorder CONSTANT)
    Q_PROPERTY(QColor gradientTop READ gradientTop CONSTANT)
    Q_PROPERTY(QColor gradientBottom READ gradientBottom CONSTANT)
    Q_PROPERTY(int codeLength READ codeLength CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QString welcomePrefix();
    // The flavour's name in Persian script; empty before the start-up has set the flavour.
    [[nodiscard]] static QString appNamePersian();
    [[nodiscard]] static QString welcomeSuffix();
    [[nodiscard]] static QString description();
    [[nodiscard]] static QString phoneNumberLabel();
    [[nodiscard]] static QString registerButtonText();
    [[nodiscard]] static QString codeNote();
    [[nodiscard]] static QString resendText();
    [[nodiscard]] static QString verifyText();
    [[nodiscard]] static QString backText();
    [[nodiscard]] static QString captchaInstruction();
    [[nodiscard]] static QString captchaLabel();
    [[nodiscard]] static QString captchaImageFailure();
    [[nodiscard]] static QColor primary();
    [[nodiscard]] static QColor textColor();
    [[nodiscard]] static QColor errorAccent();
    [[nodiscard]] static QColor resendDisabled();
    [[nodiscard]] static QColor refreshBorder();
    [[nodiscard]] static QColor gradientTop();
    [[nodiscard]] static QColor gradientBottom();
    [[nodiscard]] static int codeLength();

    // What the one-time-code field keeps of an edit: Persian digits as ASCII digits, nothing but digits,
    // at most six of them.
    Q_INVOKABLE static QString oneTimeCode(const QString& typed);
    // The border of cell `index` (from the left) of the code field holding `filled` digits: red accent
    // for every cell of a rejected code; else the full primary colour for a filled cell and for the one
    // the next digit goes into while the field has focus; else the primary colour, faint.
    Q_INVOKABLE static QColor cellBorderColor(int index, int filled, bool focused, bool error);
};

} // namespace zentrel_authentication_fast_responsive
