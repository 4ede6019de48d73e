#include "orvanta/cubits/dashboard/dashboard_cubit.h"

#include "zentrel_network/enum_text.h"

namespace orvanta::cubits::dashboard {

QString DashboardState::toString() const {
    return QStringLiteral("DashboardState(status: %1)").arg(zentrel_network::enumText(status));
}

DashboardCubit::DashboardCubit(orvanta::cubits::CubitServices services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services)) {}

void DashboardCubit::getData() {
    // Nothing to load yet: the request and its answer model come with this holder's own screen.
}

} // namespace orvanta::cubits::dashboard
