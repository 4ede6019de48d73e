#pragma once

#include "zentrel_barbarian/credential_backend.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <chrono>
#include <memory>

namespace testing_support {

// The OS credential store as a map that outlives the store objects (one "disk" across app restarts).
// Every operation finishes after `delay` on the application clock, so a test can see what is still on its
// way and move time to let it land.
class FakeKeychain final : public zentrel_barbarian::CredentialBackend {
public:
    using Disk = QMap<QString, QByteArray>;

    explicit FakeKeychain(std::shared_ptr<Disk> disk = std::make_shared<Disk>(),
                          std::chrono::milliseconds delay = std::chrono::milliseconds(20));

    QCoro::Task<zentrel_barbarian::CredentialResult> read(QString key) override;
    QCoro::Task<zentrel_barbarian::CredentialResult> write(QString key, QByteArray data) override;
    QCoro::Task<zentrel_barbarian::CredentialResult> remove(QString key) override;

    [[nodiscard]] Disk& disk() { return *m_disk; }
    [[nodiscard]] std::shared_ptr<Disk> sharedDisk() const { return m_disk; }
    // Every operation gives `status` from now on (ok: the store works).
    void setStatus(zentrel_barbarian::CredentialResult::Status status) { m_status = status; }
    // The next write of `key` fails.
    void failNextWriteOf(const QString& key) { m_failWrites.insert(key); }
    // Every read of `key` fails.
    void failReadsOf(const QString& key) { m_failReads.insert(key); }
    // "write <key>" / "remove <key>" in the order the operations landed.
    [[nodiscard]] const QStringList& journal() const { return m_journal; }
    [[nodiscard]] int inFlight() const { return m_inFlight; }

private:
    std::shared_ptr<Disk> m_disk;
    std::chrono::milliseconds m_delay;
    zentrel_barbarian::CredentialResult::Status m_status = zentrel_barbarian::CredentialResult::Status::ok;
    QSet<QString> m_failWrites;
    QSet<QString> m_failReads;
    QStringList m_journal;
    int m_inFlight = 0;
};

} // namespace testing_support
