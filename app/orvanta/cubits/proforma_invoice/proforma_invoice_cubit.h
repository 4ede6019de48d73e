#pragma once

#include "orvanta/cubits/bloc_repository/bloc_repository.h"
#include "orvanta/cubits/proforma_invoice/proforma_invoice_state.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

namespace orvanta::cubits::proforma_invoice {

// The state holder of one pro-forma invoice page: the order `id` (an instalment or not) as a receipt. It
// belongs to its page, reads the page's route values once, starts loading when it is made and ends with
// the page; opening another order makes a new one.
class ProformaInvoiceCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a pro-forma invoice page makes its holder through ProformaInvoiceCubitFactory")
    Q_PROPERTY(orvanta::cubits::proforma_invoice::ProformaInvoiceState state READ state NOTIFY stateChanged)

public:
    // Reads "id" and "isInstallment" from the page's route values and starts getData() at once.
    ProformaInvoiceCubit(orvanta::cubits::bloc_repository::BlocRepository repository,
                         const QVariantMap& routeParameters, QObject* parent = nullptr);

    [[nodiscard]] const ProformaInvoiceState& state() const { return m_state; }
    [[nodiscard]] const QString& id() const { return m_id; }
    // Nothing when the route's text is neither "true" nor "false".
    [[nodiscard]] std::optional<bool> isInstallment() const { return m_isInstallment; }

    // Whether the route's values name an order: an id of ASCII digits and "true" or "false". Values that
    // do not end in the failure state without a request, since the gateway could only refuse them.
    [[nodiscard]] bool routeIsValid() const;

    // Starts one load and returns at once (at creation, and the failure view's retry).
    Q_INVOKABLE void getData();
    // The same load, for a caller that waits for it.
    QCoro::Task<> load();

    // "true" and "false" exactly; anything else is no boolean.
    [[nodiscard]] static std::optional<bool> parseBoolean(const QString& text);

signals:
    void stateChanged();

private:
    void emitState(const ProformaInvoiceState& next);

    orvanta::cubits::bloc_repository::BlocRepository m_repository;
    QString m_id;
    std::optional<bool> m_isInstallment;
    ProformaInvoiceState m_state;
};

// Makes the holders of pro-forma invoice pages with the application's repository.
class ProformaInvoiceCubitFactory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ProformaInvoiceCubitFactory(orvanta::cubits::bloc_repository::BlocRepository repository,
                                         QObject* parent = nullptr);

    // The QML singleton, with the application's collaborators.
    static ProformaInvoiceCubitFactory* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // A new holder for `page`, which owns it, from the page's route values.
    Q_INVOKABLE orvanta::cubits::proforma_invoice::ProformaInvoiceCubit*
    forPage(QObject* page, const QVariantMap& routeParameters);

private:
    orvanta::cubits::bloc_repository::BlocRepository m_repository;
};

} // namespace orvanta::cubits::proforma_invoice
