#include "orvanta/cubits/video_player/watched_fifths_database.h"

#include "orvanta/cubits/video_player/logging.h"

#include "app_services/app_services.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace orvanta::cubits::video_player {

// What one trip to the worker does: read the boxes not read yet, then write the fifths waiting.
struct WatchedFifthsDatabase::Batch {
    QStringList reads;
    std::vector<std::pair<QString, int>> writes;
};

// What came of it. A batch stops at its first failure, which the next one tries again.
struct WatchedFifthsDatabase::Outcome {
    std::vector<std::pair<QString, QList<int>>> read;
    std::vector<std::pair<QString, int>> stored;
    bool failed = false;
};

// The store and what the worker knows of it; touched on the worker thread only. Nothing it logs names
// the learner (the boxes) or the user (the path).
struct WatchedFifthsDatabase::Worker {
    explicit Worker(QString path)
        : store(std::move(path)) {}

    Outcome run(const Batch& batch) {
        Outcome outcome;
        if (!ensureOpen()) {
            outcome.failed = true;
            return outcome;
        }
        for (const QString& box : batch.reads) {
            std::optional<QList<int>> values = inMemory ? QList<int>() : store.fifths(box);
            if (!values) {
                failed(outcome);
                return outcome;
            }
            outcome.read.emplace_back(box, std::move(*values));
        }
        for (const auto& [box, fifth] : batch.writes) {
            if (!inMemory && !store.addFifth(box, fifth)) {
                failed(outcome);
                return outcome;
            }
            outcome.stored.emplace_back(box, fifth);
        }
        reported = false;
        return outcome;
    }

    bool ensureOpen() {
        if (inMemory || store.isOpen()) {
            return true;
        }
        if (store.open()) {
            return true;
        }
        const StoreError error = store.lastError();
        switch (error.code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            reportOnce(error);
            return false;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            repair(error);
            if (inMemory || store.open()) {
                return true;
            }
            keepInMemory(store.lastError());
            return true;
        default:
            keepInMemory(error);
            return true;
        }
    }

    void failed(Outcome& outcome) {
        outcome.failed = true;
        const StoreError error = store.lastError();
        const int code = error.code & 0xff;
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) {
            // Damage found past the header: the next batch starts on a fresh file.
            store.close();
            repair(error);
            return;
        }
        reportOnce(error);
    }

    // The damaged file goes aside, kept for whoever wants to look at it; the next open makes a new one.
    void repair(const StoreError& error) {
        if (const std::optional<QString> aside = store.moveAside()) {
            qCWarning(lcVideoPlayer).noquote()
                << "watched fifths:" << error.message << "- the file is kept beside it as" << *aside
                << "and a fresh one is made";
            return;
        }
        keepInMemory(error);
    }

    void keepInMemory(const StoreError& error) {
        inMemory = true;
        qCWarning(lcVideoPlayer).noquote()
            << "watched fifths:" << error.message << "- they are kept in memory for this run";
    }

    // One warning for a run of failures that may pass (a busy file); the fifths are written later.
    void reportOnce(const StoreError& error) {
        if (!std::exchange(reported, true)) {
            qCWarning(lcVideoPlayer).noquote()
                << "watched fifths: not stored yet:" << error.message << "- tried again with the next fifth";
        }
    }

    WatchedFifthsStore store;
    bool inMemory = false;
    bool reported = false;
};

WatchedFifthsBox::WatchedFifthsBox(WatchedFifthsDatabase* database, QString name)
    : m_database(database)
    , m_name(std::move(name)) {}

bool WatchedFifthsBox::holdsAllFifths() const {
    constexpr int fifths[] = {1, 2, 3, 4, 5};
    return std::all_of(std::begin(fifths), std::end(fifths), [this](int fifth) { return contains(fifth); });
}

void WatchedFifthsBox::add(int fifth) {
    if (fifth >= 1 && fifth <= 5 && !contains(fifth)) {
        m_waiting.insert(fifth);
    }
    // Whatever is still waiting goes along, so a fifth that could not be written is written now.
    if (m_database) {
        m_database->flush();
    }
}

WatchedFifthsDatabase::WatchedFifthsDatabase(QString filePath, QObject* parent)
    : QObject(parent)
    , m_path(std::move(filePath)) {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        // The process's database is never destroyed: what is queued when the application quits is
        // written before the event loop ends.
        connect(application, &QCoreApplication::aboutToQuit, this, [this] {
            waitForPendingWork();
            stopWorker();
        });
    }
}

WatchedFifthsDatabase::~WatchedFifthsDatabase() {
    stopWorker();
}

QString WatchedFifthsDatabase::fileName() {
    return QStringLiteral("lumora_watched_fifths.sqlite");
}

std::shared_ptr<WatchedFifthsBox> WatchedFifthsDatabase::openBox(const QString& name) {
    if (const auto open = m_boxes.find(name); open != m_boxes.end()) {
        return open->second;
    }
    if (m_path.isEmpty()) {
        return nullptr;
    }
    std::shared_ptr<WatchedFifthsBox> box(new WatchedFifthsBox(this, name));
    m_boxes.emplace(name, box);
    flush();
    return box;
}

void WatchedFifthsDatabase::flush() {
    if (m_busy) {
        // The batch on its way is followed by another once it is back.
        return;
    }
    Batch batch;
    for (const auto& [name, box] : m_boxes) {
        if (!box->m_open) {
            batch.reads.append(name);
        }
        QList<int> waiting = box->m_waiting.values();
        std::sort(waiting.begin(), waiting.end());
        for (int fifth : std::as_const(waiting)) {
            batch.writes.emplace_back(name, fifth);
        }
    }
    if (batch.reads.isEmpty() && batch.writes.empty()) {
        return;
    }
    if (!m_worker) {
        startWorker();
    }
    m_busy = true;
    Worker* worker = m_worker.get();
    // The worker thread ends before this object does, so `this` outlives every answer it posts; an answer
    // still queued when this object goes goes with it.
    QMetaObject::invokeMethod(
        m_workerContext,
        [this, worker, batch = std::move(batch)] {
            Outcome outcome = worker->run(batch);
            QMetaObject::invokeMethod(
                this, [this, outcome = std::move(outcome)] { apply(outcome); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void WatchedFifthsDatabase::apply(const Outcome& outcome) {
    m_busy = false;
    const auto boxNamed = [this](const QString& name) -> WatchedFifthsBox* {
        const auto found = m_boxes.find(name);
        return found == m_boxes.end() ? nullptr : found->second.get();
    };
    for (const auto& [name, values] : outcome.read) {
        if (WatchedFifthsBox* box = boxNamed(name)) {
            box->m_open = true;
            for (int fifth : values) {
                if (!box->contains(fifth)) {
                    box->m_values.append(fifth);
                }
                box->m_waiting.remove(fifth);
            }
        }
    }
    std::vector<QPointer<WatchedFifthsBox>> grown;
    for (const auto& [name, fifth] : outcome.stored) {
        if (WatchedFifthsBox* box = boxNamed(name)) {
            box->m_waiting.remove(fifth);
            if (!box->contains(fifth)) {
                box->m_values.append(fifth);
                if (std::find(grown.begin(), grown.end(), box) == grown.end()) {
                    grown.emplace_back(box);
                }
            }
        }
    }
    const bool more = std::any_of(m_boxes.begin(), m_boxes.end(), [](const auto& entry) {
        return !entry.second->m_open || !entry.second->m_waiting.isEmpty();
    });
    for (const QPointer<WatchedFifthsBox>& box : grown) {
        if (box) {
            emit box->fifthsStored();
        }
    }
    // A failure waits for the next fifth; what was asked while this batch was away goes now.
    if (!outcome.failed && more) {
        flush();
    }
}

void WatchedFifthsDatabase::waitForPendingWork() {
    while (m_busy && m_workerContext) {
        QMetaObject::invokeMethod(
            m_workerContext, [] {}, Qt::BlockingQueuedConnection);
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

void WatchedFifthsDatabase::startWorker() {
    m_worker = std::make_unique<Worker>(m_path);
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("watched fifths"));
    m_workerContext = new QObject;
    m_workerContext->moveToThread(m_thread);
    m_thread->start(QThread::LowPriority);
}

void WatchedFifthsDatabase::stopWorker() {
    if (!m_thread) {
        return;
    }
    // What was handed to the worker is written first; its answers are not waited for.
    QMetaObject::invokeMethod(
        m_workerContext, [] {}, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete std::exchange(m_workerContext, nullptr);
    delete std::exchange(m_thread, nullptr);
    m_worker.reset();
    m_busy = false;
}

} // namespace orvanta::cubits::video_player

orvanta::cubits::video_player::WatchedFifthsDatabase& app_services::AppServices::watchedFifthsDatabase() {
    using orvanta::cubits::video_player::WatchedFifthsDatabase;
    if (!m_watchedFifthsDatabase) {
        m_watchedFifthsDatabase = std::make_shared<WatchedFifthsDatabase>(
            m_databaseHome.isEmpty() ? QString()
                                     : QDir(m_databaseHome).filePath(WatchedFifthsDatabase::fileName()));
    }
    return *m_watchedFifthsDatabase;
}
