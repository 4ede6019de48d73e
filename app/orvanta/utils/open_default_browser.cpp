/*
 * Opens an address in the platform's browser as a coroutine. An absent address returns at once. An
 * address that fails engine::isWebAddress, or a registry without a UrlLauncherService, writes the
 * diagnostic line. An exception thrown while the launch is awaited is caught and reported the same
 * way.
 */
#include "orvanta/utils/open_default_browser.h"

#include "engine/services/web_address.h"
#include "orvanta/utils/diagnostics.h"

#include "engine/service_registry.h"
#include "engine/services/url_launcher_service.h"

#include <exception>

namespace orvanta::utils {

namespace {

const QString failureLine =
    QStringLiteral("🐞 🐞 🐞  string extension : error on open link by default browser  🐞 🐞 🐞");

} // namespace

QCoro::Task<> openDefaultBrowser(std::optional<QString> address, engine::ServiceRegistry* platform) {
    if (!address) {
        co_return;
    }
    const QUrl url(*address);
    // A null registry is handled like a registry without a launcher.
    engine::UrlLauncherService* launcher = platform ? platform->get<engine::UrlLauncherService>() : nullptr;
    if (!engine::isWebAddress(url) || !launcher) {
        printDiagnostic(failureLine);
        co_return;
    }
    try {
        co_await launcher->launch(url);
    } catch (const std::exception&) {
        printDiagnostic(failureLine);
    }
}

} // namespace orvanta::utils
