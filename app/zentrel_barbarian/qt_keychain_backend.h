#pragma once

#include "zentrel_barbarian/credential_backend.h"

namespace zentrel_barbarian {

// The credential store of the running system through QtKeychain: the Windows credential manager, the
// macOS keychain, or a Secret Service (or KWallet) on Linux. Never falls back to a plain file.
class QtKeychainBackend final : public CredentialBackend {
public:
    explicit QtKeychainBackend(QString service);

    QCoro::Task<CredentialResult> read(QString key) override;
    QCoro::Task<CredentialResult> write(QString key, QByteArray data) override;
    QCoro::Task<CredentialResult> remove(QString key) override;

private:
    QString m_service;
};

} // namespace zentrel_barbarian
