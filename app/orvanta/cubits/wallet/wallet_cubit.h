#pragma once

#include "app_services/app_services.h"
#include "orvanta/cubits/bloc_repository/bloc_repository.h"
#include "orvanta/cubits/wallet/wallet_state.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace orvanta::cubits::wallet {

// The wallet's state holder: the credit balances, the last pro-forma invoice and the orders, and the two
// hand-offs to the browser (the transaction list, paying the last invoice). It belongs to the service
// locator from its first use until sign-out; the page borrows it, and its last state survives leaving it.
//
// Every emission copies the current state and changes only its own fields, so a load and the hand-offs
// may overlap without losing each other's results.
class WalletCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("WalletCubit belongs to the service locator")
    Q_PROPERTY(orvanta::cubits::wallet::WalletState state READ state NOTIFY stateChanged)

public:
    // The gateway requests the holder makes.
    struct Requests {
        std::function<QCoro::Task<WalletState::Wallet>()> getWallet;
        std::function<QCoro::Task<WalletState::Balance>()> getBalance;
        // `key`: "TransactionDetails" or "LastInvoicePayment".
        std::function<QCoro::Task<std::shared_ptr<const orvanta::models::OpenBrowserModel>>(QString key)>
            openBrowser;

        // The application's: the repository's getWallet, getBalance and openBrowser.
        [[nodiscard]] static Requests from(orvanta::cubits::bloc_repository::BlocRepository repository);
    };

    // What the holder reaches outside itself; the composition root hands them in.
    struct Services {
        Requests requests;
        // Starts handing an address to the default browser and returns at once; nothing for an absent
        // address. The one http/https allow-list stands behind it.
        std::function<void(std::optional<QString>)> openInBrowser;
        // Shows an error toast.
        std::function<void(const QString&)> showError;

        // The composition root's: its gateway repository, its platform's browser and its toasts.
        [[nodiscard]] static Services from(app_services::AppServices& services);
    };

    explicit WalletCubit(Services services = Services::from(app_services::AppServices::instance()),
                         QObject* parent = nullptr);

    [[nodiscard]] const WalletState& state() const { return m_state; }

    // Loads the wallet and the balance together and returns at once (the sign-in's load, the failure
    // view's retry). The page changes only once both answers are in.
    Q_INVOKABLE void getData();
    // The same load, for a caller that waits for it.
    QCoro::Task<> load();

    // The transaction list in the browser; returns at once.
    Q_INVOKABLE void openTransActionDetails();
    // The payment of the last pro-forma invoice in the browser; returns at once.
    Q_INVOKABLE void openLastInvoicePayment();
    // Either hand-off, for a caller that waits for it.
    enum class HandOff { transactionDetails, lastInvoicePayment };
    QCoro::Task<> handOff(HandOff which);

signals:
    void stateChanged();

private:
    void emitState(const WalletState& next);

    Services m_services;
    WalletState m_state;
};

} // namespace orvanta::cubits::wallet
