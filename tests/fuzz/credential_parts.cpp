#include "check.h"
#include "targets.h"

#include "zentrel_barbarian/credential_backend.h"
#include "zentrel_barbarian/credential_settings_store.h"

#include <QMap>

#include <exception>
#include <optional>

namespace fuzz {

namespace {

using zentrel_barbarian::CredentialBackend;
using zentrel_barbarian::CredentialResult;
using zentrel_barbarian::CredentialSettingsStore;

// A credential store that answers at once from a map, or with the status it was told for a key.
class MapBackend final : public CredentialBackend {
public:
    QMap<QString, QByteArray> items;
    QMap<QString, CredentialResult::Status> failures;

    QCoro::Task<CredentialResult> read(QString key) override {
        if (const auto failure = failures.constFind(key); failure != failures.cend()) {
            co_return CredentialResult{*failure, {}};
        }
        const auto found = items.constFind(key);
        if (found == items.cend()) {
            co_return CredentialResult{CredentialResult::Status::notFound, {}};
        }
        co_return CredentialResult{CredentialResult::Status::ok, *found};
    }
    QCoro::Task<CredentialResult> write(QString key, QByteArray data) override {
        items.insert(key, data);
        co_return CredentialResult{CredentialResult::Status::ok, {}};
    }
    QCoro::Task<CredentialResult> remove(QString key) override {
        items.remove(key);
        co_return CredentialResult{CredentialResult::Status::ok, {}};
    }
};

QCoro::Task<> capture(QCoro::Task<std::shared_ptr<zentrel_barbarian::SettingsStore>> task,
                      std::optional<std::shared_ptr<zentrel_barbarian::SettingsStore>>& out,
                      std::exception_ptr& error) {
    try {
        out = co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
}

// The store opened over the backend. Nothing here waits, so the opening ends before this returns.
std::shared_ptr<zentrel_barbarian::SettingsStore> openNow(const std::shared_ptr<MapBackend>& backend) {
    std::optional<std::shared_ptr<zentrel_barbarian::SettingsStore>> store;
    std::exception_ptr error;
    const QCoro::Task<> driver = capture(CredentialSettingsStore::open(backend), store, error);
    if (error) {
        std::rethrow_exception(error);
    }
    check(store.has_value(), "opening over a backend that answers at once does not end at once");
    check(*store != nullptr, "opening gives no store");
    return *store;
}

QString itemKey(std::uint8_t selector) {
    if (selector < 16) {
        return CredentialSettingsStore::kHeadKey;
    }
    const QString slot = selector & 1 ? QStringLiteral("b") : QStringLiteral("a");
    return QStringLiteral("settings.%1.%2").arg(slot).arg((selector >> 1) % 8);
}

} // namespace

// Input: items of the credential store, each a key selector (the head, or a part of slot "a" or "b"), a
// status selector (mostly "found"; else "unavailable" or "failed" for reads of that key), a two-byte
// length and the item's bytes. Whatever the items hold, opening gives a store; a value set then is
// saved, and a store opened again over what was saved holds it.
void credentialParts(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const auto backend = std::make_shared<MapBackend>();
    while (!input.atEnd()) {
        const QString key = itemKey(input.byte());
        const std::uint8_t status = input.byte();
        const QByteArray item = input.bytes(input.u16() % 4096);
        if (status == 0xfe) {
            backend->failures.insert(key, CredentialResult::Status::unavailable);
        } else if (status == 0xff) {
            backend->failures.insert(key, CredentialResult::Status::failed);
        } else {
            backend->items.insert(key, item);
        }
    }
    const bool failing = !backend->failures.isEmpty();

    const std::shared_ptr<zentrel_barbarian::SettingsStore> store = openNow(backend);
    const QString value = QString::fromUtf8(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    store->setString(QStringLiteral("AccessTokenModelKey"), value);
    store->setString(QStringLiteral("UserModel"), QStringLiteral("String__type__") + value);
    check(store->getString(QStringLiteral("AccessTokenModelKey")) == value,
          "a set value does not read at once");
    if (failing) {
        return; // reads of some items keep failing, so what was saved cannot be read back here
    }
    const auto* credentials = dynamic_cast<CredentialSettingsStore*>(store.get());
    check(credentials != nullptr, "a backend that answers gives a store in memory only");
    check(credentials->isSaved(), "a save over a backend that answers at once does not end at once");

    const std::shared_ptr<zentrel_barbarian::SettingsStore> reopened = openNow(backend);
    check(reopened->getString(QStringLiteral("AccessTokenModelKey")) == value, "a saved value is lost");
    check(reopened->getString(QStringLiteral("UserModel")) == QStringLiteral("String__type__") + value,
          "a saved value is lost");
}

} // namespace fuzz
