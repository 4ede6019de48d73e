#pragma once

#include "zentrel_barbarian/settings_store.h"
#include "zentrel_barbarian/stored_type_name.h"

#include "zentrel_network/wire/json.h"

#include <QCoroTask>
#include <QString>

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace zentrel_barbarian {

class BarbarianLock;

// Typed key-value storage over the settings store. Every value is stored as one text: its type name, the
// marker "__type__" and its value text ("int__type__12", "bool__type__true", "String__type__...").
// A model is stored under its own type name with its JSON text written as a JSON string literal.
//
// The operations are static: init() opens the store once per process, and every other call needs it open.
// The instance and its store belong to the composition root (AppServices::barbarian()).
class Barbarian {
public:
    // A value as read back: a text, an integer, a double, a boolean, or what the reader made of a model.
    using Value = std::variant<QString, qint64, double, bool, std::any>;
    // Turns the decoded JSON of a stored model into the model; throws when it cannot.
    using Reader = std::function<std::any(const zentrel_network::wire::Json&)>;
    using StoreOpener = std::function<QCoro::Task<std::shared_ptr<SettingsStore>>()>;

    static inline const QString kMarker = QStringLiteral("__type__");

    // Opens the settings store once (callers arriving meanwhile wait for that opening) and gives the
    // instance. When opening fails, the failure goes to the caller and a later call tries again.
    static QCoro::Task<Barbarian*> init();

    template <class T> static void write(const QString& key, const T& value) {
        store().setString(key, encode(value));
    }

    // The value under `key`, or nothing: for a missing key, a text without the marker, "Null", a value text
    // that is not of its type, or a model the reader refuses.
    [[nodiscard]] static std::optional<Value> read(const QString& key, const Reader& reader = {});

    // The value under `key` when it is a `T`. Models need `reader`.
    template <class T>
    [[nodiscard]] static std::optional<T>
    read(const QString& key, std::function<T(const zentrel_network::wire::Json&)> reader = {}) {
        Reader erased;
        if (reader) {
            erased = [&reader](const zentrel_network::wire::Json& json) -> std::any {
                return reader(json);
            };
        }
        const std::optional<Value> value = read(key, erased);
        if (!value) {
            return std::nullopt;
        }
        if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, qint64> || std::is_same_v<T, double> ||
                      std::is_same_v<T, bool>) {
            if (const T* typed = std::get_if<T>(&*value)) {
                return *typed;
            }
            return std::nullopt;
        } else {
            if (const std::any* model = std::get_if<std::any>(&*value)) {
                if (const T* typed = std::any_cast<T>(model)) {
                    return *typed;
                }
            }
            return std::nullopt;
        }
    }

    [[nodiscard]] static bool contains(const QString& key);
    // Removes `key` at once; the task ends when the store has saved that (callers need not wait).
    static QCoro::Task<> remove(const QString& key);

    // The stored text of a value.
    template <class T> [[nodiscard]] static QString encode(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return join(QStringLiteral("bool"), value ? QStringLiteral("true") : QStringLiteral("false"));
        } else if constexpr (std::is_integral_v<T>) {
            return join(QStringLiteral("int"), QString::number(qint64(value)));
        } else if constexpr (std::is_floating_point_v<T>) {
            return join(QStringLiteral("double"), doubleText(double(value)));
        } else if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::nullopt_t>) {
            return join(QStringLiteral("Null"), QStringLiteral("null"));
        } else if constexpr (std::is_convertible_v<T, QString>) {
            return join(QStringLiteral("String"), QString(value));
        } else if constexpr (requires {
                                 typename T::value_type;
                                 requires std::is_same_v<T, std::optional<typename T::value_type>>;
                             }) {
            return value ? encode(*value) : encode(nullptr);
        } else {
            return join(QString::fromLatin1(StoredTypeName<T>::value), modelText(value.toJson()));
        }
    }

    // The shortest text that reads back as the same double, always with a fraction or an exponent
    // ("1.5", "2.0", "1e+21", "NaN").
    [[nodiscard]] static QString doubleText(double value);

    // Where init() opens the store: the OS credential store unless a test or the start-up sets another.
    static void setStoreOpener(StoreOpener opener);

    // Made by the composition root; not yet open.
    Barbarian();
    ~Barbarian();
    Barbarian(const Barbarian&) = delete;
    Barbarian& operator=(const Barbarian&) = delete;

private:
    // The composition root's instance.
    static Barbarian& own();
    static SettingsStore& store();
    static QString join(const QString& typeName, const QString& valueText) {
        return typeName + kMarker + valueText;
    }
    // A model's JSON text as a JSON string literal.
    static QString modelText(const QString& json);

    bool m_open = false; // init() has finished: the instance exists
    std::shared_ptr<SettingsStore> m_store;
    std::shared_ptr<BarbarianLock> m_lock; // only the opening is serialised
    StoreOpener m_opener;
    // An opening that finishes after the instance ended finds this gone.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

} // namespace zentrel_barbarian
