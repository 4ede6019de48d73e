#include "orvanta/cubits/video_player/watched_fifths_database.h"

#include "app_services/app_services.h"

#include <QDir>

#include <algorithm>

namespace orvanta::cubits::video_player {

WatchedFifthsBox::WatchedFifthsBox(WatchedFifthsStore& store, QString name, QList<int> values)
    : m_store(store)
    , m_name(std::move(name))
    , m_values(std::move(values)) {}

bool WatchedFifthsBox::holdsAllFifths() const {
    constexpr int fifths[] = {1, 2, 3, 4, 5};
    return std::all_of(std::begin(fifths), std::end(fifths), [this](int fifth) { return contains(fifth); });
}

bool WatchedFifthsBox::add(int fifth) {
    if (contains(fifth)) {
        return true;
    }
    if (!m_store.addFifth(m_name, fifth)) {
        return false;
    }
    m_values.append(fifth);
    return true;
}

WatchedFifthsDatabase::WatchedFifthsDatabase(QString filePath)
    : m_path(std::move(filePath)) {}

WatchedFifthsDatabase::~WatchedFifthsDatabase() = default;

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
    if (!m_store) {
        m_store = std::make_unique<WatchedFifthsStore>(m_path);
    }
    if (!m_store->open()) {
        return nullptr;
    }
    std::optional<QList<int>> values = m_store->fifths(name);
    if (!values) {
        return nullptr;
    }
    std::shared_ptr<WatchedFifthsBox> box(new WatchedFifthsBox(*m_store, name, std::move(*values)));
    m_boxes.emplace(name, box);
    return box;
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
