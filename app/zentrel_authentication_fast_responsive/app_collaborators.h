#pragma once

#include "zentrel_authentication_fast_responsive/captcha_cubit.h"
#include "zentrel_authentication_fast_responsive/register_bloc.h"

namespace zentrel_authentication_fast_responsive {

// The application's own collaborators of the sign-in and captcha holders, from the composition root: the
// gateway repository, the registered token store, the toasts, the application's dialogs and the clock.
RegisterBloc::Collaborators appRegisterCollaborators(app_services::AppServices& services);
CaptchaCubit::Collaborators appCaptchaCollaborators(app_services::AppServices& services);

} // namespace zentrel_authentication_fast_responsive
