#pragma once

#include "core/collections/DeferredCollection.h"
#include "core/collections/DeferredEnumerator.h"
#include "core/collections/KeyText.h"
#include "core/collections/OrderedSet.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Torvane {

/// A dictionary that code may change while it walks its keys or values: while held, additions and
/// removals wait and are applied when the last reader releases; lookups answer for the dictionary
/// as it will be. Entries keep insertion order. It is walked through `Keys` and `Values`.
template <typename K, typename V>
class DeferredDictionary final : public DeferredCollection {
public:
    /// A read-only view over a snapshot taken when the view was made; walking it holds the dictionary.
    template <typename T>
    class View {
    public:
        [[nodiscard]] int Count() const { return dictionary->Count(); }
        [[nodiscard]] bool Contains(const T& item) const { return contains(item); }
        /// Writes the items a walk would yield into `target` from `start` on.
        void CopyTo(std::vector<T>& target, std::size_t start) {
            std::size_t at = start;
            for (const T& item : Enumerate()) {
                if (at >= target.size())
                    target.resize(at + 1);
                target[at++] = item;
            }
        }
        [[nodiscard]] DeferredEnumerator<T> Enumerate() const {
            return DeferredEnumerator<T>(*dictionary, snapshot, contains);
        }

    private:
        friend class DeferredDictionary;
        View(DeferredDictionary& owner, std::vector<T> items, std::function<bool(const T&)> test)
            : dictionary(&owner), snapshot(std::move(items)), contains(std::move(test)) {}

        DeferredDictionary* dictionary;
        std::vector<T> snapshot;
        std::function<bool(const T&)> contains;
    };
    using KeyCollection = View<K>;
    using ValueCollection = View<V>;

    void Add(const K& key, const V& value) {
        const bool stored = values.contains(key);
        if ((stored && !toRemove.Contains(key)) || toAdd.contains(key))
            throw Engine::DuplicateKeyError("The key '" + KeyText(key) +
                                            "' already exists in this dictionary.");
        if (stored) {
            toRemove.Remove(key);
            values[key] = value;
        } else {
            toAdd.emplace(key, value);
            addOrder.push_back(key);
        }
        ApplyIfFree();
    }
    bool Remove(const K& key) {
        bool changed = false;
        if (values.contains(key))
            changed = toRemove.Add(key);
        else if (toAdd.erase(key) > 0) {
            std::erase(addOrder, key);
            changed = true;
        }
        ApplyIfFree();
        return changed;
    }
    [[nodiscard]] bool ContainsKey(const K& key) const {
        return values.contains(key) ? !toRemove.Contains(key) : toAdd.contains(key);
    }
    [[nodiscard]] std::optional<V> TryGetValue(const K& key) const {
        if (auto found = values.find(key); found != values.end())
            return toRemove.Contains(key) ? std::nullopt : std::optional<V>(found->second);
        if (auto pending = toAdd.find(key); pending != toAdd.end())
            return pending->second;
        return std::nullopt;
    }
    bool TryGetValue(const K& key, V& value) const {
        std::optional<V> found = TryGetValue(key);
        if (found)
            value = std::move(*found);
        return found.has_value();
    }
    /// The indexer's read: a missing key fails.
    [[nodiscard]] V At(const K& key) const {
        std::optional<V> found = TryGetValue(key);
        if (!found)
            throw Engine::KeyNotFoundError("Cannot find key " + KeyText(key));
        return *found;
    }
    /// The indexer's write: replaces the value of a present key.
    void Set(const K& key, const V& value) {
        if (ContainsKey(key))
            Remove(key);
        Add(key, value);
    }
    [[nodiscard]] int Count() const {
        return static_cast<int>(values.size() + toAdd.size() - toRemove.Size());
    }
    void Clear() {
        RequireFreeToClear();
        order.clear();
        values.clear();
        toAdd.clear();
        addOrder.clear();
        toRemove.Clear();
    }

    /// Pending additions first, then every stored key.
    [[nodiscard]] KeyCollection Keys() {
        std::vector<K> keys = addOrder;
        keys.insert(keys.end(), order.begin(), order.end());
        return KeyCollection(*this, std::move(keys), [this](const K& key) { return ContainsKey(key); });
    }
    /// Pending additions first, then every stored value; the walk yields the values a stored entry has.
    [[nodiscard]] ValueCollection Values() {
        std::vector<V> items;
        for (const K& key : addOrder)
            items.push_back(toAdd.at(key));
        for (const K& key : order)
            items.push_back(values.at(key));
        return ValueCollection(*this, std::move(items),
                               [this](const V& value) { return HasStoredValue(value); });
    }

private:
    [[nodiscard]] bool HasStoredValue(const V& value) const {
        return std::any_of(values.begin(), values.end(),
                           [&](const auto& entry) { return entry.second == value; });
    }
    void Apply() override {
        if (!toRemove.Empty()) {
            std::erase_if(order, [&](const K& key) { return toRemove.Contains(key); });
            for (const K& key : toRemove)
                values.erase(key);
            toRemove.Clear();
        }
        for (const K& key : addOrder) {
            order.push_back(key);
            values.emplace(key, std::move(toAdd.at(key)));
        }
        addOrder.clear();
        toAdd.clear();
    }

    std::vector<K> order;
    std::unordered_map<K, V> values;
    std::vector<K> addOrder;
    std::unordered_map<K, V> toAdd;
    OrderedSet<K> toRemove;
};

} // namespace Torvane
