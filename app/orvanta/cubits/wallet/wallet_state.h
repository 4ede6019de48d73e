#pragma once

#include "orvanta/models/balance_model.h"
#include "orvanta/models/wallet_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace orvanta::cubits::wallet {

Q_NAMESPACE
QML_NAMED_ELEMENT(WalletStatus)
enum class Status { loading, loaded, failure };
Q_ENUM_NS(Status)

// The state of WalletCubit: the page's load status, the progress of the two browser hand-offs (absent
// until first used), the last load failure's text and the two answers.
struct WalletState {
    Q_GADGET
    QML_VALUE_TYPE(walletState)
    Q_PROPERTY(orvanta::cubits::wallet::Status status MEMBER status CONSTANT)
    // The page's three views: the progress indicator, the failure view, else the loaded view.
    Q_PROPERTY(bool isLoading READ isLoading CONSTANT)
    Q_PROPERTY(bool isFailure READ isFailure CONSTANT)
    // The empty text when there is none.
    Q_PROPERTY(QString failureMessage READ failureMessageText CONSTANT)
    // The buttons' loading modes.
    Q_PROPERTY(bool transactionDetailsLoading READ transactionDetailsLoading CONSTANT)
    Q_PROPERTY(bool lastInvoicePaymentLoading READ lastInvoicePaymentLoading CONSTANT)

public:
    using Wallet = std::shared_ptr<const orvanta::models::WalletModel>;
    using Balance = std::shared_ptr<const orvanta::models::BalanceModel>;

    // The fields a copy takes anew; the others keep their values.
    struct Change {
        std::optional<Status> status = {};
        std::optional<Status> openTransactionDetailsStatus = {};
        std::optional<Status> openLastInvoicePaymentStatus = {};
        std::optional<QString> failureMessage = {};
        std::optional<Wallet> walletModel = {};
        std::optional<Balance> balanceModel = {};
    };

    Status status = Status::loading;
    std::optional<Status> openTransactionDetailsStatus;
    std::optional<Status> openLastInvoicePaymentStatus;
    std::optional<QString> failureMessage;
    Wallet walletModel;   // compared by identity
    Balance balanceModel; // compared by identity

    [[nodiscard]] WalletState copyWith(const Change& change) const;
    [[nodiscard]] bool isLoading() const { return status == Status::loading; }
    [[nodiscard]] bool isFailure() const { return status == Status::failure; }
    [[nodiscard]] QString failureMessageText() const { return failureMessage.value_or(QString()); }
    [[nodiscard]] bool transactionDetailsLoading() const {
        return openTransactionDetailsStatus == Status::loading;
    }
    [[nodiscard]] bool lastInvoicePaymentLoading() const {
        return openLastInvoicePaymentStatus == Status::loading;
    }
    // "WalletState(status: Status.loaded, openTransactionDetailsStatus: null, …, walletModel: WalletModel,
    // balanceModel: null)", the answers by their type's name or as null.
    [[nodiscard]] QString toString() const;
    friend bool operator==(const WalletState&, const WalletState&) = default;
};

} // namespace orvanta::cubits::wallet
