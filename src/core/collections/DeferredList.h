#pragma once

#include "core/collections/DeferredCollection.h"
#include "core/collections/DeferredEnumerator.h"
#include "core/collections/KeyText.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

namespace Torvane {

/// A list that code may change while it walks it: while held, additions, insertions and removals
/// wait and are applied in request order when the last reader releases. `Contains` and `Count`
/// always answer for the list as it will be.
template <typename T>
class DeferredList final : public DeferredCollection {
public:
    /// Gives the position at which `item` goes into `list`; at or past the end appends.
    using InsertionCalculation = std::function<std::size_t(const std::vector<T>& list, const T& item)>;

    void Add(const T& item) { Record({Kind::InsertAtEnd, item, {}}); }
    void Insert(const T& item, InsertionCalculation where) {
        Record({Kind::InsertAtIndex, item, std::move(where)});
    }
    /// Inserts at once; only while nobody holds the list.
    void Insert(std::size_t position, const T& item) {
        if (ReferenceCount() > 0)
            throw Engine::InvalidOperationError(
                "Cannot insert an item when the list has already been acquired elsewhere.");
        stored.insert(stored.begin() + static_cast<std::ptrdiff_t>(std::min(position, stored.size())), item);
        CountIn(item);
    }
    void Remove(const T& item) {
        auto found = countsByItem.find(item);
        if (found == countsByItem.end())
            throw Engine::KeyNotFoundError("The list does not hold " + KeyText(item));
        if (--found->second == 0)
            countsByItem.erase(found);
        --count;
        operations.push_back({Kind::RemoveItem, item, {}});
        ApplyIfFree();
    }
    [[nodiscard]] bool Contains(const T& item) const { return countsByItem.contains(item); }
    [[nodiscard]] int Count() const { return count; }
    void Clear() {
        RequireFreeToClear();
        stored.clear();
        operations.clear();
        countsByItem.clear();
        count = 0;
    }

    /// The list with every pending change applied, as a copy.
    [[nodiscard]] std::vector<T> Snapshot() const {
        std::vector<T> copy = stored;
        for (const Operation& operation : operations)
            operation.ApplyTo(copy);
        return copy;
    }
    [[nodiscard]] DeferredEnumerator<T> Enumerate() {
        return DeferredEnumerator<T>(*this, Snapshot(), [this](const T& item) { return Contains(item); });
    }
    /// The stored items, as applied so far.
    [[nodiscard]] const std::vector<T>& Stored() const { return stored; }

private:
    enum class Kind { InsertAtEnd, InsertAtIndex, RemoveItem };
    struct Operation {
        Kind kind;
        T item;
        InsertionCalculation where;

        void ApplyTo(std::vector<T>& list) const {
            if (kind == Kind::RemoveItem) {
                if (auto at = std::find(list.begin(), list.end(), item); at != list.end())
                    list.erase(at);
                return;
            }
            const std::size_t position = kind == Kind::InsertAtEnd ? list.size() : where(list, item);
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(position, list.size())), item);
        }
    };

    void Record(Operation operation) {
        CountIn(operation.item);
        operations.push_back(std::move(operation));
        ApplyIfFree();
    }
    void CountIn(const T& item) {
        ++countsByItem[item];
        ++count;
    }
    void Apply() override {
        // An insertion function may look at the list, so each operation sees the ones before it.
        for (const Operation& operation : operations)
            operation.ApplyTo(stored);
        operations.clear();
    }

    std::vector<T> stored;
    std::vector<Operation> operations;
    std::unordered_map<T, int> countsByItem;
    int count = 0;
};

} // namespace Torvane
