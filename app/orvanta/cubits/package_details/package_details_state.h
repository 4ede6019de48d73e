#pragma once

#include "orvanta/models/package_details_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace orvanta::cubits::package_details {

Q_NAMESPACE
QML_NAMED_ELEMENT(PackageDetailsStatus)
enum class Status { loading, loaded, failure };
Q_ENUM_NS(Status)

// The state of PackageDetailsCubit: the load status, the last failure's text and the last answer.
struct PackageDetailsState {
    Q_GADGET
    QML_VALUE_TYPE(packageDetailsState)
    Q_PROPERTY(orvanta::cubits::package_details::Status status MEMBER status CONSTANT)
    // The empty text when there is none.
    Q_PROPERTY(QString failureMessage READ failureMessageText CONSTANT)

public:
    using Model = std::shared_ptr<const orvanta::models::PackageDetailsModel>;

    // The fields a copy takes anew; the others keep their values.
    struct Change {
        std::optional<Status> status = {};
        std::optional<QString> failureMessage = {};
        std::optional<Model> packageDetailsModel = {};
    };

    Status status = Status::loading;
    std::optional<QString> failureMessage;
    Model packageDetailsModel; // compared by identity

    [[nodiscard]] PackageDetailsState copyWith(const Change& change) const;
    [[nodiscard]] QString failureMessageText() const { return failureMessage.value_or(QString()); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const PackageDetailsState&, const PackageDetailsState&) = default;
};

} // namespace orvanta::cubits::package_details
