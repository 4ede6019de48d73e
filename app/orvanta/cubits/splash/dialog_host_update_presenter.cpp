#include "orvanta/cubits/splash/dialog_host_update_presenter.h"

#include "orvanta/cubits/splash/logging.h"

#include "orvanta/cubits/splash/dialog_update_software.h"

#include "zentrel_widgets/dialog_host.h"

#include <QVariantMap>

namespace orvanta::cubits::splash {

DialogHostUpdatePresenter::DialogHostUpdatePresenter(std::function<zentrel_widgets::DialogHost*()> host)
    : m_host(std::move(host)) {}

QUrl DialogHostUpdatePresenter::viewUrl() {
    return QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/Screens/Splash/DialogUpdateSoftWareView.qml"));
}

void DialogHostUpdatePresenter::present(std::unique_ptr<DialogUpdateSoftWare> dialog) {
    zentrel_widgets::DialogHost* host = m_host ? m_host() : nullptr;
    QObject* view =
        host ? host->open(viewUrl(), {{QStringLiteral("dialog"), QVariant::fromValue(dialog.get())}},
                          /*dismissible=*/false)
             : nullptr;
    if (!view) {
        // The splash always gives the dialog a window; without one the learner stays on the splash.
        qCWarning(lcSplash, "splash: the update dialog could not be shown");
        return;
    }
    // The view closes itself when the decisions ask it to; they go with it.
    dialog.release()->setParent(view);
}

} // namespace orvanta::cubits::splash
