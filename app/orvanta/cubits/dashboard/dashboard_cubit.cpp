#include "orvanta/cubits/dashboard/dashboard_cubit.h"

#include <QMetaEnum>

namespace orvanta::cubits::dashboard {

QString DashboardState::toString() const {
    return QStringLiteral("DashboardState(status: %1)")
        .arg(QString::fromLatin1(QMetaEnum::fromType<dashboard::Status>().valueToKey(int(status))));
}

DashboardCubit::DashboardCubit(QObject* parent)
    : QObject(parent) {}

void DashboardCubit::getData() {
    // Nothing to load yet: the request and its answer model come with this holder's own screen.
}

} // namespace orvanta::cubits::dashboard
