#include "orvanta/cubits/profile/profile_cubit.h"

#include "zentrel_network/enum_text.h"

namespace orvanta::cubits::profile {

QString ProfileState::toString() const {
    return QStringLiteral("ProfileState(status: %1)").arg(zentrel_network::enumText(status));
}

ProfileCubit::ProfileCubit(orvanta::cubits::CubitServices services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services)) {}

void ProfileCubit::getData() {
    // Nothing to load yet: the request and its answer model come with this holder's own screen.
}

} // namespace orvanta::cubits::profile
