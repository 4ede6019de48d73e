#pragma once

#include "zentrel_barbarian/credential_backend.h"
#include "zentrel_barbarian/settings_store.h"

#include <QMap>
#include <QObject>

#include <memory>

namespace zentrel_barbarian {

// The settings store kept in the OS credential store, so the sign-in never lands in a plain file.
//
// The whole map is one JSON object saved as a set of items under the service: a head item ("settings")
// names the slot ("a" or "b"), a random generation and the number of parts; the parts
// ("settings.<slot>.<n>") hold the object's text in pieces of at most kPartBytes, each prefixed with the
// generation. Windows refuses credential blobs above 2560 bytes, hence the pieces. A save writes its parts
// into the slot the head does not name, then the head, then removes the previous slot's parts: a save cut
// short leaves the previous map readable, and a part of another save is never read as this one's.
//
// Reads and writes change the map in memory at once. Saves run one at a time in the order of the
// changes, each writing the whole current map, so the last change wins in the credential store too.
class CredentialSettingsStore final : public QObject, public SettingsStore {
    Q_OBJECT
public:
    static constexpr qsizetype kPartBytes = 2000;
    static inline const QString kHeadKey = QStringLiteral("settings");

    // Reads the saved map. When the system has no usable credential store, the values are kept in memory
    // for this run instead, and one diagnostic line says so.
    static QCoro::Task<std::shared_ptr<SettingsStore>> open(std::shared_ptr<CredentialBackend> backend);

    [[nodiscard]] std::optional<QString> getString(const QString& key) const override;
    [[nodiscard]] bool containsKey(const QString& key) const override;
    void setString(const QString& key, const QString& value) override;
    QCoro::Task<> remove(const QString& key) override;

    // Whether every change so far has been saved (or its save has failed).
    [[nodiscard]] bool isSaved() const { return m_saved == m_changes; }

signals:
    // A save has ended; isSaved() tells whether more are due.
    void saveFinished();

private:
    explicit CredentialSettingsStore(std::shared_ptr<CredentialBackend> backend);

    void changed();
    QCoro::Task<> saveInOrder();
    QCoro::Task<bool> save(QByteArray text);

    std::shared_ptr<CredentialBackend> m_backend;
    QMap<QString, QString> m_values;
    quint64 m_changes = 0;
    quint64 m_saved = 0;
    bool m_saving = false;
    // The saved layout: the slot the head names (empty before the first save) and its number of parts.
    QString m_slot;
    int m_parts = 0;
};

} // namespace zentrel_barbarian
