#pragma once

#include "zentrel_barbarian/settings_store.h"

#include <QMap>

namespace zentrel_barbarian {

// A settings store that lives only as long as the process: for tests, and for runs on a system that
// offers no credential store, where a secret must not land in a plain file.
class MemorySettingsStore final : public SettingsStore {
public:
    [[nodiscard]] std::optional<QString> getString(const QString& key) const override;
    [[nodiscard]] bool containsKey(const QString& key) const override;
    void setString(const QString& key, const QString& value) override;
    QCoro::Task<> remove(const QString& key) override;

private:
    QMap<QString, QString> m_values;
};

} // namespace zentrel_barbarian
