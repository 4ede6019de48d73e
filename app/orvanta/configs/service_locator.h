#pragma once

#include "zentrel_network/type_registry.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace orvanta::configs {

// A service locator of lazily created single instances, emptied and refilled on every sign-out.
//
// Instances are shared: a reset drops the locator's references without closing anything, and an instance
// lives on while a page that borrowed it still shows it. Holders are deleted on the event loop once the
// last reference goes; their running operations guard themselves and stop when the holder is gone.
class ServiceLocator {
public:
    template <class T> void registerLazySingleton(std::function<std::shared_ptr<T>()> factory) {
        if (m_entries.count(typeid(T))) {
            throw zentrel_network::RegistryError(std::string(typeid(T).name()) + " is already registered");
        }
        m_entries.emplace(
            typeid(T),
            Entry{[factory = std::move(factory)]() -> std::shared_ptr<void> { return factory(); }, nullptr});
    }

    // The single instance, created by the first lookup; RegistryError when `T` is not registered.
    template <class T> [[nodiscard]] std::shared_ptr<T> get() {
        const auto found = m_entries.find(typeid(T));
        if (found == m_entries.end()) {
            throw zentrel_network::RegistryError(std::string(typeid(T).name()) + " is not registered");
        }
        if (!found->second.instance) {
            found->second.instance = found->second.factory();
        }
        return std::static_pointer_cast<T>(found->second.instance);
    }

    template <class T> [[nodiscard]] bool isRegistered() const { return m_entries.count(typeid(T)) != 0; }
    // Whether the instance has been created since the last reset.
    template <class T> [[nodiscard]] bool hasInstance() const {
        const auto found = m_entries.find(typeid(T));
        return found != m_entries.end() && found->second.instance != nullptr;
    }

    // The instance for a view: it stays alive at least as long as `borrower`, also across a reset.
    template <class T> T* borrow(QObject* borrower) {
        std::shared_ptr<T> instance = get<T>();
        if (borrower) {
            keepFor(borrower, instance);
        }
        return instance.get();
    }

    // Drops every registration and every created instance, without closing them.
    QCoro::Task<> reset();

private:
    struct Entry {
        std::function<std::shared_ptr<void>()> factory;
        std::shared_ptr<void> instance;
    };

    void keepFor(QObject* borrower, std::shared_ptr<void> instance);

    std::unordered_map<std::type_index, Entry> m_entries;
    QHash<QObject*, std::vector<std::shared_ptr<void>>> m_borrowed;
    QObject m_context;
};

} // namespace orvanta::configs
