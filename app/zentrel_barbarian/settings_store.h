#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace zentrel_barbarian {

// The application's persistent map from text keys to texts for the current user. A change is visible to
// the next read at once; saving it happens afterwards and is never awaited by the writer.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    [[nodiscard]] virtual std::optional<QString> getString(const QString& key) const = 0;
    [[nodiscard]] virtual bool containsKey(const QString& key) const = 0;
    // Changes the map at once and starts saving it.
    virtual void setString(const QString& key, const QString& value) = 0;
    // Removes `key` at once and starts saving; the task ends once that save has landed (or failed).
    virtual QCoro::Task<> remove(const QString& key) = 0;
};

} // namespace zentrel_barbarian
