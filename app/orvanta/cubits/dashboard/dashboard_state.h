#pragma once

#include "orvanta/models/dashboard_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace orvanta::cubits::dashboard {

Q_NAMESPACE
QML_NAMED_ELEMENT(DashboardStatus)
enum class Status { loading, loaded, failure };
Q_ENUM_NS(Status)

// The state of DashboardCubit: the load status, the last failure's text and the last answer.
struct DashboardState {
    Q_GADGET
    QML_VALUE_TYPE(dashboardState)
    Q_PROPERTY(orvanta::cubits::dashboard::Status status MEMBER status CONSTANT)
    // The empty text when there is none.
    Q_PROPERTY(QString failureMessage READ failureMessageText CONSTANT)

public:
    using Model = std::shared_ptr<const orvanta::models::DashboardModel>;

    // The fields a copy takes anew; the others keep their values.
    struct Change {
        std::optional<Status> status = {};
        std::optional<QString> failureMessage = {};
        std::optional<Model> dashboardModel = {};
    };

    Status status = Status::loading;
    std::optional<QString> failureMessage;
    Model dashboardModel; // compared by identity

    [[nodiscard]] DashboardState copyWith(const Change& change) const;
    [[nodiscard]] QString failureMessageText() const { return failureMessage.value_or(QString()); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const DashboardState&, const DashboardState&) = default;
};

} // namespace orvanta::cubits::dashboard
