#pragma once

#include "zentrel_authentication_fast_responsive/captcha_cubit.h"
#include "zentrel_authentication_fast_responsive/register_bloc.h"

namespace zentrel_authentication_fast_responsive {

// The application's own collaborators of the sign-in and captcha holders: the gateway repository, the
// registered token store, the toasts and the router's dialogs.
RegisterBloc::Collaborators appRegisterCollaborators();
CaptchaCubit::Collaborators appCaptchaCollaborators();

} // namespace zentrel_authentication_fast_responsive
