#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvanta::cubits::dashboard {

Q_NAMESPACE
QML_NAMED_ELEMENT(DashboardStatus)
enum class Status { loading, loaded, failure };
Q_ENUM_NS(Status)

// The state of DashboardCubit. For now only its load status; the answer and the failure message join it
// together with the load.
struct DashboardState {
    Q_GADGET
    QML_VALUE_TYPE(dashboardState)
    Q_PROPERTY(orvanta::cubits::dashboard::Status status MEMBER status CONSTANT)

public:
    dashboard::Status status = dashboard::Status::loading;

    [[nodiscard]] DashboardState copyWith(std::optional<dashboard::Status> newStatus = std::nullopt) const {
        DashboardState copy = *this;
        if (newStatus) {
            copy.status = *newStatus;
        }
        return copy;
    }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const DashboardState&, const DashboardState&) = default;
};

} // namespace orvanta::cubits::dashboard
