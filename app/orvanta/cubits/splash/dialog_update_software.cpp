/*
 * Turns one version answer into the update dialog's fixed decisions. create refuses an answer
 * without a force flag, the constructor vets the download address once, and update and cancel
 * carry out the two buttons.
 */
#include "orvanta/cubits/splash/dialog_update_software.h"

#include "engine/services/web_address.h"

namespace orvanta::cubits::splash {

DialogUpdateSoftWare::MissingForceFlag::MissingForceFlag()
    : std::runtime_error("the version answer does not say whether the update is required") {}

std::unique_ptr<DialogUpdateSoftWare>
DialogUpdateSoftWare::create(std::shared_ptr<const orvanta::models::AppVersionModel> answer,
                             std::function<void()> cancelAction, Opener openInBrowser) {
    // A null answer fails the same way as a missing flag.
    if (!answer || !answer->isForceUpdate) {
        throw MissingForceFlag();
    }
    const bool forced = *answer->isForceUpdate;
    // Built with new because the constructor is private.
    return std::unique_ptr<DialogUpdateSoftWare>(new DialogUpdateSoftWare(
        std::move(answer), forced, std::move(cancelAction), std::move(openInBrowser)));
}

DialogUpdateSoftWare::DialogUpdateSoftWare(std::shared_ptr<const orvanta::models::AppVersionModel> answer,
                                           bool forced, std::function<void()> cancelAction,
                                           Opener openInBrowser)
    : m_answer(std::move(answer))
    , m_forced(forced)
    , m_downloadLink(browserAddress(m_answer->downloadLink))
    , m_cancelAction(std::move(cancelAction))
    , m_openInBrowser(std::move(openInBrowser)) {}

QString DialogUpdateSoftWare::title() const {
    return QStringLiteral("بروزرسانی");
}

QString DialogUpdateSoftWare::description() const {
    return m_answer->description.value_or(QString());
}

QString DialogUpdateSoftWare::linkNote() const {
    return canUpdate() ? QString() : QStringLiteral("امکان باز کردن لینک بروزرسانی وجود ندارد");
}

QString DialogUpdateSoftWare::updateLabel() const {
    return QStringLiteral("بروزرسانی");
}

QString DialogUpdateSoftWare::cancelLabel() const {
    return QStringLiteral("انصراف");
}

std::optional<QUrl> DialogUpdateSoftWare::browserAddress(const std::optional<QString>& downloadLink) {
    if (!downloadLink) {
        return std::nullopt;
    }
    const QUrl url(*downloadLink);
    // Anything engine::isWebAddress rejects leaves the dialog without an address, so canUpdate
    // turns false.
    if (!engine::isWebAddress(url)) {
        return std::nullopt;
    }
    return url;
}

void DialogUpdateSoftWare::update() {
    // Without an address or an opener the press does nothing, and the dialog never closes here.
    if (m_downloadLink && m_openInBrowser) {
        m_openInBrowser(*m_downloadLink);
    }
}

void DialogUpdateSoftWare::cancel() {
    // The forced form has no way out, and a second press must not start the splash's completion twice.
    if (m_forced || m_cancelled) {
        return;
    }
    // Marked before the action runs, so a press arriving from inside the action already returns
    // early.
    m_cancelled = true;
    if (m_cancelAction) {
        m_cancelAction();
    }
    emit closeRequested();
}

} // namespace orvanta::cubits::splash
