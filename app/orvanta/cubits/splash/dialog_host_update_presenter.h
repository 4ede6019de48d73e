#pragma once

#include "orvanta/cubits/splash/update_dialog_presenter.h"

#include <QUrl>

#include <functional>

namespace zentrel_widgets {
class DialogHost;
}

namespace orvanta::cubits::splash {

// Shows the update dialog through the router's dialog host, not dismissible.
class DialogHostUpdatePresenter final : public UpdateDialogPresenter {
public:
    // `host` gives the dialog host at the moment a dialog is shown (nothing while no window exists).
    explicit DialogHostUpdatePresenter(std::function<zentrel_widgets::DialogHost*()> host);

    void present(std::unique_ptr<DialogUpdateSoftWare> dialog) override;

    // The dialog's view.
    static QUrl viewUrl();

private:
    std::function<zentrel_widgets::DialogHost*()> m_host;
};

} // namespace orvanta::cubits::splash
