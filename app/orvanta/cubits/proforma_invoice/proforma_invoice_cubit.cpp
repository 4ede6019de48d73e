/*
 * Loads one pro-forma invoice for a page. The holder reads the order id and instalment flag from
 * the route once, then starts the load in its constructor. The shared load rule runs it with a
 * fetch step and an answer step. The factory singleton makes one holder per page, owned by that
 * page. A route that names no order fails inside the fetch step without sending any request.
 */
#include "orvanta/cubits/proforma_invoice/proforma_invoice_cubit.h"

#include "orvanta/cubits/cubit_services.h"
#include "orvanta/cubits/load_rule/load_rule.h"

#include <QQmlEngine>

#include <algorithm>
#include <stdexcept>

namespace orvanta::cubits::proforma_invoice {

namespace {

// Empty text fails, and so does any character outside ASCII 0 to 9: "42" passes, while "4a" and ""
// do not.
bool isDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Not a request error: the failure view shows the previous message or its own text.
class UnusableRoute : public std::runtime_error {
public:
    UnusableRoute()
        : std::runtime_error("the route names no order") {}
};

} // namespace

ProformaInvoiceState ProformaInvoiceState::copyWith(const Change& change) const {
    ProformaInvoiceState next = *this;
    next.status = change.status.value_or(status);
    // A Change without a message keeps the old one, so no Change can clear it, and a new status
    // keeps the last failure's text.
    next.failureMessage = change.failureMessage ? change.failureMessage : failureMessage;
    next.proformaInvoiceModel = change.proformaInvoiceModel.value_or(proformaInvoiceModel);
    return next;
}

QString ProformaInvoiceState::toString() const {
    // Only whether an answer is held goes into the text, not the answer itself.
    return load_rule::loadStateText("ProformaInvoiceState", status, failureMessage, "proformaInvoiceModel",
                                    "ProformaInvoiceModel", proformaInvoiceModel != nullptr);
}

ProformaInvoiceCubit::ProformaInvoiceCubit(orvanta::cubits::bloc_repository::BlocRepository repository,
                                           const QVariantMap& routeParameters, QObject* parent)
    : QObject(parent)
    , m_repository(std::move(repository))
    , m_id(routeParameters.value(QStringLiteral("id")).toString())
    , m_isInstallment(parseBoolean(routeParameters.value(QStringLiteral("isInstallment")).toString())) {
    // Runs last, after both members are read, so the load sees this route's values.
    getData();
}

std::optional<bool> ProformaInvoiceCubit::parseBoolean(const QString& text) {
    // Case matters: "True" or "1" give nothing, and routeIsValid then fails.
    if (text == QLatin1String("true")) {
        return true;
    }
    if (text == QLatin1String("false")) {
        return false;
    }
    return std::nullopt;
}

bool ProformaInvoiceCubit::routeIsValid() const {
    return isDigits(m_id) && m_isInstallment.has_value();
}

void ProformaInvoiceCubit::getData() {
    load();
}

QCoro::Task<> ProformaInvoiceCubit::load() {
    using Model = ProformaInvoiceState::Model;
    // The rule reads and emits the state through this holder. The fetch step keeps its own copies
    // of the repository, the route values and their validity, all taken when load() is called.
    return load_rule::runLoad<ProformaInvoiceState, Model>(
        {this, [this] { return m_state; },
         [this](const ProformaInvoiceState& next) {
             emitState(next);
         }},
        [repository = m_repository, id = m_id, isInstallment = m_isInstallment,
         valid = routeIsValid()]() -> QCoro::Task<Model> {
            if (!valid) {
                // Thrown before any request. The dereference of isInstallment below is reached
                // only when valid, and valid requires a value.
                throw UnusableRoute();
            }
            return repository.getProformaInvoice(id, *isInstallment);
        },
        [this](Model answer) {
            // The answer leaves failureMessage as it was.
            emitState(
                m_state.copyWith({.status = Status::loaded, .proformaInvoiceModel = std::move(answer)}));
        });
}

void ProformaInvoiceCubit::emitState(const ProformaInvoiceState& next) {
    // An equal state emits nothing. The model compares by identity, so a new answer object counts
    // as a change even with the same content.
    if (next == m_state) {
        return;
    }
    m_state = next;
    emit stateChanged();
}

ProformaInvoiceCubitFactory::ProformaInvoiceCubitFactory(
    orvanta::cubits::bloc_repository::BlocRepository repository, QObject* parent)
    : QObject(parent)
    , m_repository(std::move(repository)) {}

// Neither engine is read; the repository comes from a default CubitServices.
ProformaInvoiceCubitFactory* ProformaInvoiceCubitFactory::create(QQmlEngine*, QJSEngine*) {
    // The composition root's repository.
    return new ProformaInvoiceCubitFactory(CubitServices().repository());
}

ProformaInvoiceCubit* ProformaInvoiceCubitFactory::forPage(QObject* page,
                                                           const QVariantMap& routeParameters) {
    if (!page) {
        // No page means no holder, since nothing would own it.
        return nullptr;
    }
    auto* cubit = new ProformaInvoiceCubit(m_repository, routeParameters, page);
    // The page owns it: it ends with the page, never with the script engine.
    QQmlEngine::setObjectOwnership(cubit, QQmlEngine::CppOwnership);
    return cubit;
}

} // namespace orvanta::cubits::proforma_invoice
