/*
 * A fake credential store for tests. Each of read, write and remove counts itself in flight,
 * sleeps `m_delay` on the application clock taken from AppServices, and only then applies its
 * outcome. A test on a fake clock therefore sees the operation pending until it moves time.
 * Outcomes are checked in a fixed order: the store-wide status first, then the per-key failure
 * sets, then the disk map shared across restarts. Writes and removes that reach the disk are added
 * to the journal; reads never are.
 */
#include "fake_keychain.h"
#include "app_services/app_services.h"

#include "zentrel_network/clock.h"

using namespace app_services;
using namespace zentrel_network;

namespace testing_support {

using zentrel_barbarian::CredentialResult;

FakeKeychain::FakeKeychain(std::shared_ptr<Disk> disk, std::chrono::milliseconds delay)
    : m_disk(std::move(disk))
    , m_delay(delay) {}

QCoro::Task<CredentialResult> FakeKeychain::read(QString key) {
    // The count rises before the sleep and falls right after it, so `inFlight()` counts only
    // operations still waiting on the clock, whatever result they end with.
    ++m_inFlight;
    co_await app_services::AppServices::instance().clock().sleep(m_delay);
    --m_inFlight;
    // A non-ok status wins over everything else: nothing is read, written or journalled while it
    // is set.
    if (m_status != CredentialResult::Status::ok) {
        co_return CredentialResult{m_status, {}};
    }
    // `contains` leaves the key in the set, so a key marked by failReadsOf fails on every read
    // until the fake is rebuilt.
    if (m_failReads.contains(key)) {
        co_return CredentialResult{CredentialResult::Status::failed, {}};
    }
    // A missing key gives notFound with no data, not failed.
    const auto found = m_disk->constFind(key);
    if (found == m_disk->cend()) {
        co_return CredentialResult{CredentialResult::Status::notFound, {}};
    }
    co_return CredentialResult{CredentialResult::Status::ok, *found};
}

QCoro::Task<CredentialResult> FakeKeychain::write(QString key, QByteArray data) {
    ++m_inFlight;
    co_await app_services::AppServices::instance().clock().sleep(m_delay);
    --m_inFlight;
    if (m_status != CredentialResult::Status::ok) {
        co_return CredentialResult{m_status, {}};
    }
    // `remove` both tests and consumes the mark, so failNextWriteOf fails exactly one later write.
    // The failed write leaves the disk and journal unchanged.
    if (m_failWrites.remove(key)) {
        co_return CredentialResult{CredentialResult::Status::failed, {}};
    }
    m_disk->insert(key, data);
    // The journal gets its entry only after the disk changed, so it lists landings in completion
    // order, not call order.
    m_journal.append(QStringLiteral("write ") + key);
    co_return CredentialResult{CredentialResult::Status::ok, {}};
}

QCoro::Task<CredentialResult> FakeKeychain::remove(QString key) {
    ++m_inFlight;
    co_await app_services::AppServices::instance().clock().sleep(m_delay);
    --m_inFlight;
    if (m_status != CredentialResult::Status::ok) {
        co_return CredentialResult{m_status, {}};
    }
    // The removal is journalled even when the key was not there; only the returned status
    // (notFound) tells the two cases apart.
    const bool existed = m_disk->remove(key) > 0;
    m_journal.append(QStringLiteral("remove ") + key);
    co_return CredentialResult{existed ? CredentialResult::Status::ok : CredentialResult::Status::notFound,
                               {}};
}

} // namespace testing_support
