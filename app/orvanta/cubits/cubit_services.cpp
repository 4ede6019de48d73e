/*
 * Holds a state holder's clock, repository and router, taken either from the application's
 * services or from what a test passes in.
 */
#include "orvanta/cubits/cubit_services.h"

namespace orvanta::cubits {

CubitServices::CubitServices(app_services::AppServices& services)
    : m_services(&services)
    , m_clock(&services.clock())
    , m_repository(services) {}

CubitServices::CubitServices(zentrel_network::Clock& clock, bloc_repository::BlocRepository repository,
                             routes::Navigator* navigator)
    : m_clock(&clock)
    , m_repository(std::move(repository))
    , m_navigator(navigator) {}

routes::Navigator* CubitServices::navigator() const {
    // The application form asks its services on every call, because the router may only appear
    // after construction. The test form returns its stored pointer, which may be null.
    return m_services ? m_services->navigator() : m_navigator;
}

} // namespace orvanta::cubits
