#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace Torvane {

/// A set that keeps its items in insertion order, so that every walk over it is repeatable.
template <typename T>
class OrderedSet {
public:
    bool Add(const T& item) {
        if (!members.insert(item).second)
            return false;
        items.push_back(item);
        return true;
    }
    bool Remove(const T& item) {
        if (members.erase(item) == 0)
            return false;
        items.erase(std::find(items.begin(), items.end(), item));
        return true;
    }
    /// Removes every item of `other` in one walk.
    void RemoveAll(const OrderedSet& other) {
        if (other.Empty())
            return;
        std::erase_if(items, [&](const T& item) { return other.Contains(item); });
        for (const T& item : other.items)
            members.erase(item);
    }
    [[nodiscard]] bool Contains(const T& item) const { return members.contains(item); }
    [[nodiscard]] std::size_t Size() const { return items.size(); }
    [[nodiscard]] bool Empty() const { return items.empty(); }
    void Clear() {
        items.clear();
        members.clear();
    }
    [[nodiscard]] const std::vector<T>& Items() const { return items; }
    [[nodiscard]] auto begin() const { return items.begin(); }
    [[nodiscard]] auto end() const { return items.end(); }

private:
    std::vector<T> items;
    std::unordered_set<T> members;
};

} // namespace Torvane
