#pragma once

#include "captcha_cubit.h"
#include "register_bloc.h"

namespace zentrel_authentication_fast_responsive {

// The application's own collaborators of the sign-in and captcha holders: the gateway repository, the
// registered token store, the toasts and the router's dialogs.
RegisterBloc::Collaborators appRegisterCollaborators();
CaptchaCubit::Collaborators appCaptchaCollaborators();

} // namespace zentrel_authentication_fast_responsive
