#include "orvanta/cubits/profile/profile_cubit.h"

#include <QMetaEnum>

namespace orvanta::cubits::profile {

QString ProfileState::toString() const {
    return QStringLiteral("ProfileState(status: %1)")
        .arg(QString::fromLatin1(QMetaEnum::fromType<profile::Status>().valueToKey(int(status))));
}

ProfileCubit::ProfileCubit(QObject* parent)
    : QObject(parent) {}

void ProfileCubit::getData() {
    // Nothing to load yet: the request and its answer model come with this holder's own screen.
}

} // namespace orvanta::cubits::profile
