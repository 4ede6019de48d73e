#pragma once

#include "app_services/app_services.h"
#include "orvanta/cubits/bloc_repository/bloc_repository.h"

namespace orvanta::routes {
class Navigator;
}
namespace zentrel_network {
class Clock;
}

namespace orvanta::cubits {

// What a learner page's state holder works with: the clock its waits run on, the gateway repository it
// loads through and the router it navigates with. A holder takes them in its constructor, from the
// composition root unless a test hands in its own:
//
//     explicit DashboardCubit(CubitServices services = CubitServices(), QObject* parent = nullptr);
//
// and keeps them for its life; it never looks them up again.
class CubitServices {
public:
    // Those of `services`. The router comes with the root element, so it is asked for when it is used.
    explicit CubitServices(app_services::AppServices& services = app_services::AppServices::instance());
    // A test's own: a fake clock, a repository over the fake gateway, a fake navigator (or none).
    CubitServices(zentrel_network::Clock& clock, bloc_repository::BlocRepository repository,
                  routes::Navigator* navigator);

    [[nodiscard]] zentrel_network::Clock& clock() const { return *m_clock; }
    [[nodiscard]] const bloc_repository::BlocRepository& repository() const { return m_repository; }
    // Nothing while no router exists yet.
    [[nodiscard]] routes::Navigator* navigator() const;

private:
    app_services::AppServices* m_services = nullptr;
    zentrel_network::Clock* m_clock;
    bloc_repository::BlocRepository m_repository;
    routes::Navigator* m_navigator = nullptr;
};

} // namespace orvanta::cubits
