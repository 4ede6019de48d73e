#pragma once

#include "orvanta/models/proforma_invoice_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace orvanta::cubits::proforma_invoice {

Q_NAMESPACE
QML_NAMED_ELEMENT(ProformaInvoiceStatus)
enum class Status { loading, loaded, failure };
Q_ENUM_NS(Status)

// The state of ProformaInvoiceCubit: the load status, the last failure's text and the last answer.
struct ProformaInvoiceState {
    Q_GADGET
    QML_VALUE_TYPE(proformaInvoiceState)
    Q_PROPERTY(orvanta::cubits::proforma_invoice::Status status MEMBER status CONSTANT)
    // The page's three views: the progress indicator, the failure view, else the loaded view.
    Q_PROPERTY(bool isLoading READ isLoading CONSTANT)
    Q_PROPERTY(bool isFailure READ isFailure CONSTANT)
    // The empty text when there is none.
    Q_PROPERTY(QString failureMessage READ failureMessageText CONSTANT)

public:
    using Model = std::shared_ptr<const orvanta::models::ProformaInvoiceModel>;

    // The fields a copy takes anew; the others keep their values.
    struct Change {
        std::optional<Status> status = {};
        std::optional<QString> failureMessage = {};
        std::optional<Model> proformaInvoiceModel = {};
    };

    Status status = Status::loading;
    std::optional<QString> failureMessage;
    Model proformaInvoiceModel; // compared by identity

    [[nodiscard]] ProformaInvoiceState copyWith(const Change& change) const;
    [[nodiscard]] bool isLoading() const { return status == Status::loading; }
    [[nodiscard]] bool isFailure() const { return status == Status::failure; }
    [[nodiscard]] QString failureMessageText() const { return failureMessage.value_or(QString()); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const ProformaInvoiceState&, const ProformaInvoiceState&) = default;
};

} // namespace orvanta::cubits::proforma_invoice
