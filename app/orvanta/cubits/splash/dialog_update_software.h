#pragma once

#include "orvanta/models/app_version_model.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace orvanta::cubits::splash {

// The update dialog's decisions for one version answer: forced or optional, its texts, and what each button
// does. The view only draws them; it cannot be dismissed and closes when closeRequested is emitted.
class DialogUpdateSoftWare : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the splash's version check")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(bool isForceUpdate READ isForceUpdate CONSTANT)
    // The optional form also offers "انصراف".
    Q_PROPERTY(bool showsCancel READ showsCancel CONSTANT)
    // False when the answer gives no http(s) address to open: the update button is then drawn without action.
    Q_PROPERTY(bool canUpdate READ canUpdate CONSTANT)
    // Under the description when the address cannot be opened, so the grey button does not leave the
    // learner without a word; empty otherwise.
    Q_PROPERTY(QString linkNote READ linkNote CONSTANT)
    Q_PROPERTY(QString updateLabel READ updateLabel CONSTANT)
    Q_PROPERTY(QString cancelLabel READ cancelLabel CONSTANT)

public:
    // Hands an address to the default web browser without waiting; a failure to open is the opener's affair.
    using Opener = std::function<void(const QUrl&)>;

    // The answer does not say whether the update is required.
    class MissingForceFlag : public std::runtime_error {
    public:
        MissingForceFlag();
    };

    // Fails with MissingForceFlag before anything is shown when the answer lacks `isForceUpdate`.
    static std::unique_ptr<DialogUpdateSoftWare>
    create(std::shared_ptr<const orvanta::models::AppVersionModel> answer, std::function<void()> cancelAction,
           Opener openInBrowser);

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] bool isForceUpdate() const { return m_forced; }
    [[nodiscard]] bool showsCancel() const { return !m_forced; }
    [[nodiscard]] bool canUpdate() const { return m_downloadLink.has_value(); }
    [[nodiscard]] QString linkNote() const;
    [[nodiscard]] QString updateLabel() const;
    [[nodiscard]] QString cancelLabel() const;
    [[nodiscard]] const orvanta::models::AppVersionModel& answer() const { return *m_answer; }

    // The address `downloadLink` names when it is an http or https address with a host; absent otherwise, so
    // nothing else is ever handed to the operating system.
    static std::optional<QUrl> browserAddress(const std::optional<QString>& downloadLink);

    // "بروزرسانی": opens the download address in the browser. The dialog stays open, so a forced update keeps
    // the learner here.
    Q_INVOKABLE void update();
    // "انصراف" (optional form only): starts the cancel action without waiting for it, then asks to close.
    Q_INVOKABLE void cancel();

signals:
    void closeRequested();

private:
    DialogUpdateSoftWare(std::shared_ptr<const orvanta::models::AppVersionModel> answer, bool forced,
                         std::function<void()> cancelAction, Opener openInBrowser);

    std::shared_ptr<const orvanta::models::AppVersionModel> m_answer;
    bool m_forced;
    std::optional<QUrl> m_downloadLink;
    std::function<void()> m_cancelAction;
    Opener m_openInBrowser;
    bool m_cancelled = false;
};

} // namespace orvanta::cubits::splash
