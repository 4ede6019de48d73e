/*
 * Carries out each CredentialBackend operation as one QtKeychain job under the backend's service
 * name. Every job is built with automatic deletion and the insecure fallback off, started from the
 * event loop and awaited until it finishes; its error is then mapped to a CredentialResult status.
 */
#include "zentrel_barbarian/qt_keychain_backend.h"

#include <qt6keychain/keychain.h>

#include <QCoroSignal>

#include <memory>

namespace zentrel_barbarian {

namespace {

// CouldNotDeleteEntry, OtherError and any value outside the listed cases give failed.
CredentialResult::Status statusOf(QKeychain::Error error) {
    switch (error) {
    case QKeychain::NoError:
        return CredentialResult::Status::ok;
    case QKeychain::EntryNotFound:
        return CredentialResult::Status::notFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return CredentialResult::Status::unavailable;
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::OtherError:
        break;
    }
    return CredentialResult::Status::failed;
}

// Deletion is deferred to the event loop, so the job outlives the finished signal that resumed the
// coroutine.
struct JobDeleter {
    void operator()(QKeychain::Job* job) const { job->deleteLater(); }
};

template <class JobType>
std::unique_ptr<JobType, JobDeleter> makeJob(const QString& service, const QString& key) {
    std::unique_ptr<JobType, JobDeleter> job(new JobType(service));
    // With auto-delete off, the unique_ptr alone ends the job's life.
    job->setAutoDelete(false);
    // A plain-file fallback would put the token on disk in the clear.
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Starts the job from the event loop, so the coroutine is already waiting when it finishes.
QCoro::Task<> run(QKeychain::Job* job) {
    QMetaObject::invokeMethod(job, &QKeychain::Job::start, Qt::QueuedConnection);
    co_await qCoro(job, &QKeychain::Job::finished);
}

} // namespace

QtKeychainBackend::QtKeychainBackend(QString service)
    : m_service(std::move(service)) {}

QCoro::Task<CredentialResult> QtKeychainBackend::read(QString key) {
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, key);
    co_await run(job.get());
    // Data is taken only on ok; every other status comes back with empty data.
    CredentialResult result{statusOf(job->error()), {}};
    if (result.status == CredentialResult::Status::ok) {
        result.data = job->binaryData();
    }
    co_return result;
}

QCoro::Task<CredentialResult> QtKeychainBackend::write(QString key, QByteArray data) {
    auto job = makeJob<QKeychain::WritePasswordJob>(m_service, key);
    job->setBinaryData(data);
    co_await run(job.get());
    // Write and remove give only a status, never data.
    co_return CredentialResult{statusOf(job->error()), {}};
}

QCoro::Task<CredentialResult> QtKeychainBackend::remove(QString key) {
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, key);
    co_await run(job.get());
    co_return CredentialResult{statusOf(job->error()), {}};
}

} // namespace zentrel_barbarian
