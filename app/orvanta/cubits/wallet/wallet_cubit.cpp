/*
 * Keeps the wallet page's state and changes it only through emitState, which skips equal states so
 * that stateChanged fires only on a real change. A load passes walletAndBalance to
 * load_rule::runLoad. walletAndBalance awaits both answers, picks one failure to print and
 * rethrow, and on success the holder stores both answers with a loaded status in one emission. A
 * hand-off sets its own sub-status to loading and asks the gateway for an address. It then hands
 * that address to the browser and sets the sub-status back to loaded, on success and on failure
 * alike. A toast is shown only for an error that has a request message.
 */
#include "orvanta/cubits/wallet/wallet_cubit.h"

#include "orvanta/cubits/cubit_services.h"
#include "orvanta/cubits/load_rule/load_rule.h"
#include "orvanta/cubits/wallet/error_line.h"
#include "orvanta/utils/diagnostics.h"
#include "orvanta/utils/open_default_browser.h"
#include "zentrel_network/enum_text.h"
#include "zentrel_network/state_text.h"
#include "zentrel_snakebar/snackbar.h"

#include <QPointer>

#include <exception>
#include <utility>

namespace orvanta::cubits::wallet {

namespace {

// The two answers of one load, carried from walletAndBalance to the success step in load().
struct Answers {
    WalletState::Wallet wallet;
    WalletState::Balance balance;
};

// Of two failures, the one the page shows: the first request error, so the learner reads the gateway's
// or the Persian text whenever one of them has it; else the wallet's.
std::exception_ptr shownFailure(const std::exception_ptr& wallet, const std::exception_ptr& balance) {
    // The wallet's failure is checked first. If both failures carry a request message, the
    // wallet's is shown. If neither does, the wallet's still wins. For example, a wallet failure
    // without a message and a balance failure with one gives the balance's failure.
    for (const std::exception_ptr& error : {wallet, balance}) {
        if (error && load_rule::requestErrorMessage(error)) {
            return error;
        }
    }
    return wallet ? wallet : balance;
}

// Both requests are sent before either is awaited, and the result is known only once both have
// completed.
QCoro::Task<Answers> walletAndBalance(WalletCubit::Requests requests) {
    QCoro::Task<WalletState::Wallet> wallet = requests.getWallet();
    QCoro::Task<WalletState::Balance> balance = requests.getBalance();
    Answers answers;
    std::exception_ptr walletError;
    std::exception_ptr balanceError;
    // Each await has its own try, so a wallet failure still lets the balance task be awaited
    // before anything is rethrown.
    try {
        answers.wallet = co_await std::move(wallet);
    } catch (...) {
        walletError = std::current_exception();
    }
    try {
        answers.balance = co_await std::move(balance);
    } catch (...) {
        balanceError = std::current_exception();
    }
    // Only the chosen failure is printed and rethrown; the other one is dropped here.
    if (walletError || balanceError) {
        const std::exception_ptr shown = shownFailure(walletError, balanceError);
        orvanta::utils::printDiagnostic(errorLine(shown));
        std::rethrow_exception(shown);
    }
    co_return answers;
}

} // namespace

// A set field of Change replaces the state's field, and an unset one keeps it. An optional
// sub-status or failure message can be set but never cleared back to absent this way. A model,
// however, can be replaced by an engaged optional that holds a null pointer.
WalletState WalletState::copyWith(const Change& change) const {
    WalletState next = *this;
    next.status = change.status.value_or(status);
    next.openTransactionDetailsStatus = change.openTransactionDetailsStatus
                                            ? change.openTransactionDetailsStatus
                                            : openTransactionDetailsStatus;
    next.openLastInvoicePaymentStatus = change.openLastInvoicePaymentStatus
                                            ? change.openLastInvoicePaymentStatus
                                            : openLastInvoicePaymentStatus;
    next.failureMessage = change.failureMessage ? change.failureMessage : failureMessage;
    next.walletModel = change.walletModel.value_or(walletModel);
    next.balanceModel = change.balanceModel.value_or(balanceModel);
    return next;
}

// The answers appear only as their type's name or as null, never with their contents.
QString WalletState::toString() const {
    return QStringLiteral("WalletState(status: %1, openTransactionDetailsStatus: %2, "
                          "openLastInvoicePaymentStatus: %3, failureMessage: %4, walletModel: %5, "
                          "balanceModel: %6)")
        .arg(zentrel_network::enumText(status), zentrel_network::enumText(openTransactionDetailsStatus),
             zentrel_network::enumText(openLastInvoicePaymentStatus),
             zentrel_network::optionalText(failureMessage),
             walletModel ? QStringLiteral("WalletModel") : zentrel_network::nullText(),
             balanceModel ? QStringLiteral("BalanceModel") : zentrel_network::nullText());
}

// Each lambda captures its own copy of the repository, so the requests do not depend on the
// argument after this returns.
WalletCubit::Requests
WalletCubit::Requests::from(orvanta::cubits::bloc_repository::BlocRepository repository) {
    return {[repository] { return repository.getWallet(); }, [repository] { return repository.getBalance(); },
            [repository](QString key) {
                return repository.openBrowser(std::move(key));
            }};
}

// The platform services are taken once, here, and captured by the browser function.
WalletCubit::Services WalletCubit::Services::from(app_services::AppServices& services) {
    return {Requests::from(CubitServices(services).repository()),
            [platform = services.platformServices()](std::optional<QString> address) {
                orvanta::utils::openDefaultBrowser(std::move(address), platform);
            },
            [](const QString& message) {
                zentrel_snakebar::Snackbar::showError(message);
            }};
}

WalletCubit::WalletCubit(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services)) {}

// Returns before the load completes; the results arrive through stateChanged.
void WalletCubit::getData() {
    load();
}

// runLoad gets a getter and a setter for the state, the request, and the success step. The success
// step sets loaded together with both answers in one emission, so the page changes once.
QCoro::Task<> WalletCubit::load() {
    return load_rule::runLoad<WalletState, Answers>(
        {this, [this] { return m_state; },
         [this](const WalletState& next) {
             emitState(next);
         }},
        [requests = m_services.requests] { return walletAndBalance(requests); },
        [this](Answers answers) {
            emitState(m_state.copyWith({.status = Status::loaded,
                                        .walletModel = std::move(answers.wallet),
                                        .balanceModel = std::move(answers.balance)}));
        });
}

void WalletCubit::openTransActionDetails() {
    handOff(HandOff::transactionDetails);
}

void WalletCubit::openLastInvoicePayment() {
    handOff(HandOff::lastInvoicePayment);
}

QCoro::Task<> WalletCubit::handOff(HandOff which) {
    const bool transactions = which == HandOff::transactionDetails;
    const QString key =
        transactions ? QStringLiteral("TransactionDetails") : QStringLiteral("LastInvoicePayment");
    // The sub-status of this hand-off only, over whatever the state is by then.
    const auto subStatus = [transactions](Status status) {
        WalletState::Change change;
        (transactions ? change.openTransactionDetailsStatus : change.openLastInvoicePaymentStatus) = status;
        return change;
    };

    // Only this hand-off's sub-status changes, which puts its button into loading mode; the other
    // fields stay as they are.
    emitState(m_state.copyWith(subStatus(Status::loading)));
    // The holder may be destroyed while the request is awaited, so each path checks this pointer
    // before touching members.
    QPointer<WalletCubit> self(this);
    // The request is the holder's own copy, so the holder may go while it waits.
    const auto openBrowser = m_services.requests.openBrowser;
    std::exception_ptr error;
    try {
        std::shared_ptr<const orvanta::models::OpenBrowserModel> answer = co_await openBrowser(key);
        if (!self) {
            co_return;
        }
        // An answer that is null, or that has no url, hands nothing to the browser but still ends
        // as loaded.
        m_services.openInBrowser(answer ? answer->url : std::nullopt);
        emitState(m_state.copyWith(subStatus(Status::loaded)));
        co_return;
    } catch (...) {
        error = std::current_exception();
    }
    if (!self) {
        co_return;
    }
    // A failed hand-off also ends as loaded, never as failure, so the button leaves its loading
    // mode while the page keeps its view.
    orvanta::utils::printDiagnostic(errorLine(error));
    emitState(m_state.copyWith(subStatus(Status::loaded)));
    if (std::optional<QString> message = load_rule::requestErrorMessage(error)) {
        m_services.showError(*message);
    }
}

// The answers compare by pointer identity, so a reload that brings new model objects does emit,
// even when their contents are the same.
void WalletCubit::emitState(const WalletState& next) {
    if (next == m_state) {
        return;
    }
    m_state = next;
    emit stateChanged();
}

} // namespace orvanta::cubits::wallet
