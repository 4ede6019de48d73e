/*
 * Keeps the map in a QMap for the process's life; setString and remove change it at once and save
 * nowhere.
 */
#include "zentrel_barbarian/memory_settings_store.h"

namespace zentrel_barbarian {

std::optional<QString> MemorySettingsStore::getString(const QString& key) const {
    const auto found = m_values.constFind(key);
    if (found == m_values.cend()) {
        return std::nullopt;
    }
    return *found;
}

bool MemorySettingsStore::containsKey(const QString& key) const {
    return m_values.contains(key);
}

void MemorySettingsStore::setString(const QString& key, const QString& value) {
    m_values.insert(key, value);
}

QCoro::Task<> MemorySettingsStore::remove(const QString& key) {
    m_values.remove(key);
    // There is nothing to save, so the task ends at once.
    co_return;
}

} // namespace zentrel_barbarian
