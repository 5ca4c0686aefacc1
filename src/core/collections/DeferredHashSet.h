#pragma once

#include "core/collections/DeferredCollection.h"
#include "core/collections/DeferredEnumerator.h"
#include "core/collections/OrderedSet.h"

namespace Torvane {

/// A set that code may change while it walks it: while held, additions and removals wait and are
/// applied when the last reader releases. Items keep insertion order.
template <typename T>
class DeferredHashSet final : public DeferredCollection {
public:
    /// For a stored item: cancels a pending removal, true when there was one. Otherwise records an
    /// addition, false when one is already pending.
    bool Add(const T& item) {
        const bool changed = stored.Contains(item) ? toRemove.Remove(item) : toAdd.Add(item);
        ApplyIfFree();
        return changed;
    }
    /// For a stored item: records a removal, false when one is already pending. Otherwise cancels a
    /// pending addition, false when there is none.
    bool Remove(const T& item) {
        const bool changed = stored.Contains(item) ? toRemove.Add(item) : toAdd.Remove(item);
        ApplyIfFree();
        return changed;
    }
    [[nodiscard]] bool Contains(const T& item) const {
        return stored.Contains(item) ? !toRemove.Contains(item) : toAdd.Contains(item);
    }
    [[nodiscard]] int Count() const {
        return static_cast<int>(stored.Size() + toAdd.Size() - toRemove.Size());
    }
    void Clear() {
        RequireFreeToClear();
        stored.Clear();
        toAdd.Clear();
        toRemove.Clear();
    }

    /// Pending additions first, then the stored items that stay.
    [[nodiscard]] std::vector<T> Snapshot() const {
        std::vector<T> items(toAdd.begin(), toAdd.end());
        for (const T& item : stored)
            if (!toRemove.Contains(item))
                items.push_back(item);
        return items;
    }
    [[nodiscard]] DeferredEnumerator<T> Enumerate() {
        return DeferredEnumerator<T>(*this, Snapshot(), [this](const T& item) { return Contains(item); });
    }
    /// The walk of `Enumerate` without its copy: visits the items in the same order, skipping one
    /// that is no longer contained when the walk reaches it. While the set is held its stored items
    /// do not move, so they are visited where they lie; only pending additions are copied.
    template <typename F>
    void ForEach(F&& visit) {
        struct Hold {
            DeferredHashSet& set;
            explicit Hold(DeferredHashSet& held) : set(held) { set.Acquire(); }
            ~Hold() { set.Release(); }
        } hold(*this);
        if (!toAdd.Empty()) { // added under an outer walk: they come first, as in a snapshot
            const std::vector<T> pending = toAdd.Items();
            for (const T& item : pending)
                if (Contains(item))
                    visit(item);
        }
        const std::vector<T>& items = stored.Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (toRemove.Empty() || !toRemove.Contains(items[i]))
                visit(items[i]);
    }

private:
    void Apply() override {
        stored.RemoveAll(toRemove);
        toRemove.Clear();
        for (const T& item : toAdd)
            stored.Add(item);
        toAdd.Clear();
    }

    OrderedSet<T> stored;
    OrderedSet<T> toAdd;
    OrderedSet<T> toRemove;
};

} // namespace Torvane
