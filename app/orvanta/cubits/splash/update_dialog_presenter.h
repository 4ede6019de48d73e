#pragma once

#include <memory>

namespace orvanta::cubits::splash {

class DialogUpdateSoftWare;

// Shows the update dialog on the root navigator, over whatever screen is showing.
class UpdateDialogPresenter {
public:
    virtual ~UpdateDialogPresenter() = default;

    // Takes the dialog and shows it until it emits closeRequested; a tap outside does not close it.
    virtual void present(std::unique_ptr<DialogUpdateSoftWare> dialog) = 0;
};

} // namespace orvanta::cubits::splash
