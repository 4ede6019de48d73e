#include "app_services/app_services.h"

#include <stdexcept>
#include <utility>

namespace app_services {

namespace {

// Left to the end of the process, never destroyed by it: the views and the engine's singletons that read
// the services must not find them gone while the process winds down.
AppServices*& processServices() {
    static AppServices* services = nullptr;
    return services;
}

} // namespace

AppServices::AppServices() = default;
AppServices::~AppServices() = default;

AppServices& AppServices::instance() {
    AppServices*& services = processServices();
    if (!services) {
        services = new AppServices;
    }
    return *services;
}

void AppServices::reset() {
    AppServices*& services = processServices();
    // Taken out first, so that nothing that ends with the old services finds them half gone.
    AppServices* ended = std::exchange(services, nullptr);
    delete ended;
}

void AppServices::useClock(zentrel_network::Clock* clock) {
    if (m_toasts || m_backNavigation || m_sessionCallbacks || m_splashBloc) {
        throw std::logic_error("a clock is put in place after the services took theirs");
    }
    m_clockInUse = clock;
}

const zentrel_widgets::FlavorsConfig& AppServices::flavour() const {
    if (!m_flavour) {
        throw std::logic_error("the flavour is read before the entry set it");
    }
    return *m_flavour;
}

} // namespace app_services
