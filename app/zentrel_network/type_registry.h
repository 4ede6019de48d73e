#pragma once

#include <QCoroTask>

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace zentrel_network {

// A lookup or registration that breaks the registry's rules: a type registered twice, a type never
// registered, or a pending value looked up before its operation has finished.
class RegistryError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The type-keyed registry of the objects that live for the whole process (the application's is
// AppServices::typeRegistry()). An entry is a value, or the
// pending result of an asynchronous operation that the registry awaits itself.
class TypeRegistry {
public:
    template <class T> void registerValue(std::shared_ptr<T> value) {
        Entry& entry = claim(typeid(T), typeName<T>());
        entry.state = State::Ready;
        entry.value = std::move(value);
    }

    // Registers the result of `operation`, which the registry starts and awaits. Until it finishes a
    // lookup is an error; if it fails, every lookup raises that failure.
    template <class T> void registerPending(QCoro::Task<std::shared_ptr<T>> operation) {
        claim(typeid(T), typeName<T>()).state = State::Pending;
        resolve<T>(std::move(operation), m_generation);
    }

    // The registered object; RegistryError (or the pending operation's own failure) otherwise.
    template <class T> [[nodiscard]] std::shared_ptr<T> get() const {
        const auto found = m_entries.find(typeid(T));
        if (found == m_entries.end()) {
            throw RegistryError(typeName<T>() + " is not registered");
        }
        const Entry& entry = found->second;
        switch (entry.state) {
        case State::Pending:
            throw RegistryError(typeName<T>() + " is still pending");
        case State::Failed:
            std::rethrow_exception(entry.failure);
        case State::Ready:
            break;
        }
        return std::any_cast<std::shared_ptr<T>>(entry.value);
    }

    template <class T> [[nodiscard]] bool isReady() const {
        const auto found = m_entries.find(typeid(T));
        return found != m_entries.end() && found->second.state == State::Ready;
    }
    template <class T> [[nodiscard]] bool isRegistered() const { return m_entries.count(typeid(T)) != 0; }

    // Runs `callback` once the pending entry of `T` has finished (at once when it already has).
    template <class T> void whenFinished(std::function<void()> callback) {
        auto found = m_entries.find(typeid(T));
        if (found == m_entries.end() || found->second.state != State::Pending) {
            callback();
            return;
        }
        found->second.waiters.push_back(std::move(callback));
    }

    // Empties the registry; for tests, which build the process's objects anew for each case.
    void clear() {
        m_entries.clear();
        ++m_generation;
    }

private:
    enum class State { Pending, Ready, Failed };
    struct Entry {
        State state = State::Pending;
        std::any value;
        std::exception_ptr failure;
        std::vector<std::function<void()>> waiters;
    };

    template <class T> static std::string typeName() { return typeid(T).name(); }

    Entry& claim(std::type_index type, const std::string& name) {
        if (m_entries.count(type)) {
            throw RegistryError(name + " is already registered");
        }
        return m_entries[type];
    }

    template <class T> QCoro::Task<> resolve(QCoro::Task<std::shared_ptr<T>> operation, quint64 generation) {
        const std::weak_ptr<const bool> alive = m_alive;
        std::shared_ptr<T> value;
        std::exception_ptr failure;
        try {
            value = co_await std::move(operation);
        } catch (...) {
            failure = std::current_exception();
        }
        if (alive.expired() || generation != m_generation) {
            co_return; // the registry was cleared or ended meanwhile
        }
        auto found = m_entries.find(typeid(T));
        if (found == m_entries.end()) {
            co_return;
        }
        Entry& entry = found->second;
        if (failure) {
            entry.state = State::Failed;
            entry.failure = failure;
        } else {
            entry.state = State::Ready;
            entry.value = std::move(value);
        }
        auto waiters = std::move(entry.waiters);
        for (auto& waiter : waiters) {
            waiter();
        }
    }

    std::unordered_map<std::type_index, Entry> m_entries;
    quint64 m_generation = 0;
    // A pending operation that finishes after the registry ended finds this gone.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

} // namespace zentrel_network
