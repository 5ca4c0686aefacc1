#pragma once

#include "engine/base/Errors.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Engine {

/// The outside services a run uses (preference store, opener, cloud folder, ...), installed by the
/// program that hosts the game and reached by the layers that need them. Keyed by class.
class Services {
public:
    template <typename T>
    void Set(std::shared_ptr<T> service) {
        entries[typeid(T)] = std::static_pointer_cast<void>(std::move(service));
    }

    /// The service of class T; throws when the host installed none.
    template <typename T>
    [[nodiscard]] T& Get() const {
        T* service = Find<T>();
        if (!service)
            throw InvalidOperationError(std::string("No service of this kind was installed: ") +
                                        typeid(T).name());
        return *service;
    }

    /// The service of class T, made with its default constructor the first time it is asked for:
    /// for sets that engine systems share, such as the renderers in a world.
    template <typename T>
    T& FindOrCreate() {
        if (T* found = Find<T>())
            return *found;
        auto made = std::make_shared<T>();
        T& result = *made;
        Set(std::move(made));
        return result;
    }

    template <typename T>
    [[nodiscard]] T* Find() const {
        const auto found = entries.find(typeid(T));
        return found == entries.end() ? nullptr : static_cast<T*>(found->second.get());
    }

    /// The service of class T as a share of it, for objects that may outlive the application's own
    /// hold on it (a killed run drops its services before its objects); null when none was installed.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> FindShared() const {
        const auto found = entries.find(typeid(T));
        return found == entries.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> entries;
};

} // namespace Engine
