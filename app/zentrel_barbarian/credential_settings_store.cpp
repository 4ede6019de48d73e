/*
 * Loads and saves the CredentialSettingsStore map through a CredentialBackend. open() reads the
 * head item, then each part of the slot it names, checking every part's generation prefix before
 * joining them and parsing the JSON object; a missing or damaged layout yields an empty store, and
 * an unusable backend yields a MemorySettingsStore. Each setString or remove raises m_changes
 * through changed(), which starts saveInOrder() unless it is already running. That loop writes the
 * whole map through save() until m_saved catches up and emits saveFinished after each round, which
 * is what remove() waits on.
 */
#include "zentrel_barbarian/credential_settings_store.h"

#include "zentrel_barbarian/logging.h"

#include "zentrel_barbarian/memory_settings_store.h"

#include <QCoroSignal>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>

namespace zentrel_barbarian {

namespace {

// Part keys join the head key, the slot and a 1-based index, e.g. "settings.b.3".
QString partKey(const QString& slot, int index) {
    return QStringLiteral("%1.%2.%3").arg(CredentialSettingsStore::kHeadKey, slot).arg(index);
}

// 64 random bits as 16 lowercase hex digits, zero-padded on the left so every generation has the
// same length; e.g. 0xab gives "00000000000000ab".
QByteArray newGeneration() {
    const quint64 value = QRandomGenerator::system()->generate64();
    return QByteArray::number(value, 16).rightJustified(16, '0');
}

// Compact JSON of the whole map; an empty map gives "{}".
QByteArray mapText(const QMap<QString, QString>& values) {
    QJsonObject object;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        object.insert(it.key(), it.value());
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The map held by a saved text; nothing when the text is not an object of texts.
std::optional<QMap<QString, QString>> parseMap(const QByteArray& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    QMap<QString, QString> values;
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // One value that is not a text rejects the whole map rather than dropping that key.
        if (!it.value().isString()) {
            return std::nullopt;
        }
        values.insert(it.key(), it.value().toString());
    }
    return values;
}

struct Head {
    QString slot;
    QByteArray generation;
    int parts = 0;
};

// A text that is not a JSON object gives an empty object here, so every field takes its default
// ("", "", -1) and the checks below reject it.
std::optional<Head> parseHead(const QByteArray& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text);
    const QJsonObject object = document.object();
    Head head{object.value(QLatin1String("slot")).toString(),
              object.value(QLatin1String("generation")).toString().toLatin1(),
              object.value(QLatin1String("parts")).toInt(-1)};
    // Only format 1, slot "a" or "b", a non-empty generation and 1 to 1000 parts pass; the bound
    // caps how many reads open() issues.
    if (object.value(QLatin1String("format")).toInt() != 1 ||
        (head.slot != QLatin1String("a") && head.slot != QLatin1String("b")) || head.generation.isEmpty() ||
        head.parts < 1 || head.parts > 1000) {
        return std::nullopt;
    }
    return head;
}

QByteArray headText(const Head& head) {
    QJsonObject object;
    object.insert(QLatin1String("format"), 1);
    object.insert(QLatin1String("slot"), head.slot);
    object.insert(QLatin1String("generation"), QString::fromLatin1(head.generation));
    object.insert(QLatin1String("parts"), head.parts);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::shared_ptr<SettingsStore> memoryFallback() {
    // Names no key and no value: only that this run's sign-in will not be kept.
    qCWarning(lcBarbarian,
              "lumora: the system credential store is not available; the sign-in is kept for this run only");
    // From here on the values live only in memory; nothing reaches the backend for the rest of the
    // run.
    return std::make_shared<MemorySettingsStore>();
}

} // namespace

CredentialSettingsStore::CredentialSettingsStore(std::shared_ptr<CredentialBackend> backend)
    : m_backend(std::move(backend)) {}

QCoro::Task<std::shared_ptr<SettingsStore>>
CredentialSettingsStore::open(std::shared_ptr<CredentialBackend> backend) {
    using Status = CredentialResult::Status;
    // Built with new because the constructor is private, which std::make_shared cannot reach.
    std::shared_ptr<CredentialSettingsStore> store(new CredentialSettingsStore(backend));

    // notFound on the head means nothing was ever saved; any other status that is not ok
    // (unavailable or failed) sends the run to memory.
    const CredentialResult headRead = co_await backend->read(kHeadKey);
    if (headRead.status == Status::notFound) {
        co_return store; // nothing saved yet
    }
    if (headRead.status != Status::ok) {
        co_return memoryFallback();
    }
    const std::optional<Head> head = parseHead(headRead.data);
    if (!head) {
        co_return store; // damaged: start empty, the next save replaces it
    }
    // The next save goes to the other slot and removes these parts, readable or not.
    store->m_slot = head->slot;
    store->m_parts = head->parts;

    QByteArray text;
    // Every part begins with the head's generation and a newline; what follows is appended in
    // index order.
    const QByteArray prefix = head->generation + '\n';
    for (int index = 1; index <= head->parts; ++index) {
        const CredentialResult part = co_await backend->read(partKey(head->slot, index));
        // A missing part leaves the map empty but keeps m_slot and m_parts, so the next save still
        // removes that slot's parts.
        if (part.status == Status::notFound) {
            co_return store;
        }
        if (part.status != Status::ok) {
            // Do not overwrite a map we could not read: keep this run in memory.
            co_return memoryFallback();
        }
        if (!part.data.startsWith(prefix)) {
            co_return store; // a part of another save: the set was cut short
        }
        text += part.data.mid(prefix.size());
    }
    // A joined text that is not a JSON object of texts is dropped, leaving the map empty.
    if (auto values = parseMap(text)) {
        store->m_values = std::move(*values);
    }
    co_return store;
}

std::optional<QString> CredentialSettingsStore::getString(const QString& key) const {
    const auto found = m_values.constFind(key);
    if (found == m_values.cend()) {
        return std::nullopt;
    }
    return *found;
}

bool CredentialSettingsStore::containsKey(const QString& key) const {
    return m_values.contains(key);
}

void CredentialSettingsStore::setString(const QString& key, const QString& value) {
    m_values.insert(key, value);
    changed();
}

QCoro::Task<> CredentialSettingsStore::remove(const QString& key) {
    m_values.remove(key);
    changed();
    // The change number this removal made; the loop waits until a finished save covers it, and
    // stops if the store is destroyed.
    const quint64 change = m_changes;
    QPointer<CredentialSettingsStore> self(this);
    while (self && m_saved < change) {
        co_await qCoro(this, &CredentialSettingsStore::saveFinished);
    }
}

// Only one saveInOrder round runs at a time: m_saving stays true until that loop finds no unsaved
// change, so changes during a save only raise m_changes. The task is started and not awaited.
void CredentialSettingsStore::changed() {
    ++m_changes;
    if (!m_saving) {
        m_saving = true;
        saveInOrder();
    }
}

QCoro::Task<> CredentialSettingsStore::saveInOrder() {
    QPointer<CredentialSettingsStore> self(this);
    while (m_saved < m_changes) {
        // Changes made while this save runs are taken by the next round, with the whole map as it is then.
        const quint64 target = m_changes;
        co_await save(mapText(m_values));
        // The store may have been destroyed during the save; then no member is touched.
        if (!self) {
            co_return;
        }
        // The result of save() is not checked: a failed round also counts as saved, and the next
        // change starts a new round with the whole map.
        m_saved = target;
        emit saveFinished();
        // A receiver of saveFinished may destroy the store, hence the second check.
        if (!self) {
            co_return;
        }
    }
    m_saving = false;
}

QCoro::Task<bool> CredentialSettingsStore::save(QByteArray text) {
    using Status = CredentialResult::Status;
    // The backend and the previous layout are copied first, as the store may be gone after any
    // await; the shared backend outlives it.
    const std::shared_ptr<CredentialBackend> backend = m_backend;
    QPointer<CredentialSettingsStore> self(this);
    const QString previousSlot = m_slot;
    const int previousParts = m_parts;

    // The new set goes to the slot the head does not name; before any save m_slot is empty, so the
    // first set goes to "a".
    Head head{previousSlot == QLatin1String("a") ? QStringLiteral("b") : QStringLiteral("a"), newGeneration(),
              0};
    int index = 0;
    // The index == 0 term writes one part even for an empty text; e.g. a 4500-byte text gives
    // parts of 2000, 2000 and 500 bytes, so head.parts becomes 3.
    for (qsizetype at = 0; at < text.size() || index == 0; at += kPartBytes) {
        ++index;
        const QByteArray part = head.generation + '\n' + text.mid(at, kPartBytes);
        // A failed part write ends the save before the head changes, so the head still names the
        // previous complete set.
        if ((co_await backend->write(partKey(head.slot, index), part)).status != Status::ok) {
            co_return false;
        }
    }
    head.parts = index;
    // Writing the head is the switch: until it lands, open() still reads the previous slot.
    if ((co_await backend->write(kHeadKey, headText(head))).status != Status::ok) {
        co_return false;
    }
    // The layout is recorded only while the store exists; the old parts are removed either way.
    if (self) {
        m_slot = head.slot;
        m_parts = head.parts;
    }
    // Removal results are ignored; a leftover part is not read later, because reads stop at the
    // head's part count and check the generation.
    if (!previousSlot.isEmpty()) {
        for (int old = 1; old <= previousParts; ++old) {
            co_await backend->remove(partKey(previousSlot, old));
        }
    }
    co_return true;
}

} // namespace zentrel_barbarian
