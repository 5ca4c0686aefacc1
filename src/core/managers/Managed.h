#pragma once

#include <memory>
#include <vector>

namespace Torvane {

class BaseManager;
class Initialiser;

/// What a manager holds in its sets of managed objects and disposes at fixed points of its life.
class IManaged {
public:
    virtual ~IManaged() = default;
    virtual void Dispose() = 0;
    [[nodiscard]] virtual Initialiser* GetInitialiser() const = 0;
    /// The owning manager, or null before registration and after shutdown.
    [[nodiscard]] virtual BaseManager* GetOwningManager() const = 0;
    /// Records the manager; fails when it is not of the object's manager class or when the object
    /// already has a live manager.
    virtual void OnInitialise(BaseManager& manager) = 0;
    virtual void OnShutdown() = 0;
    /// A handle for the manager's sets: owning for plain objects, non-owning for engine objects.
    [[nodiscard]] virtual std::shared_ptr<IManaged> ManagedHandle() = 0;
};

/// A manager's set of managed objects, in insertion order.
class ManagedSet {
public:
    bool Add(std::shared_ptr<IManaged> item);
    bool Remove(const IManaged& item);
    [[nodiscard]] bool Contains(const IManaged& item) const;
    [[nodiscard]] std::size_t Size() const { return items.size(); }
    [[nodiscard]] const std::vector<std::shared_ptr<IManaged>>& Items() const { return items; }
    void Clear() { items.clear(); }

private:
    std::vector<std::shared_ptr<IManaged>> items;
};

} // namespace Torvane
