#pragma once

#include "app_services/app_services.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace orvanta::utils {

// Hands `address` to the default web browser of `platform` and waits for the hand-off. Nothing for an absent
// address. Only http and https addresses are handed on. A failed hand-off writes one diagnostic line; the
// learner sees nothing. A hand-off the platform merely declines is not reported.
QCoro::Task<> openDefaultBrowser(
    std::optional<QString> address,
    engine::ServiceRegistry* platform = app_services::AppServices::instance().platformServices());

} // namespace orvanta::utils
