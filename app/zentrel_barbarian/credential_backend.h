#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

namespace zentrel_barbarian {

// What one operation on the OS credential store gave.
struct CredentialResult {
    enum class Status {
        ok,          // done; `data` holds what was read
        notFound,    // no item under that key
        unavailable, // the system offers no credential store (or refuses us access to it)
        failed,      // the store is there but the operation failed
    };
    Status status = Status::failed;
    QByteArray data;
};

// The OS credential store, item by item: one secret of bytes per key, under the application's service
// name. Every operation is asynchronous.
class CredentialBackend {
public:
    virtual ~CredentialBackend() = default;

    virtual QCoro::Task<CredentialResult> read(QString key) = 0;
    virtual QCoro::Task<CredentialResult> write(QString key, QByteArray data) = 0;
    virtual QCoro::Task<CredentialResult> remove(QString key) = 0;
};

} // namespace zentrel_barbarian
