#pragma once

#include "core/collections/ReferenceCount.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace Torvane {

/// Walks a snapshot of a deferred collection while holding the collection, skipping every item that
/// the collection no longer contains when the walk reaches it. Disposing (or destroying) the
/// enumerator lets the collection go, once, so an error during the walk leaves nothing held.
template <typename T>
class DeferredEnumerator {
public:
    DeferredEnumerator(IReferenceCount& owner, std::vector<T> items, std::function<bool(const T&)> contains)
        : collection(&owner), snapshot(std::move(items)), stillContained(std::move(contains)) {
        collection->Acquire();
    }
    DeferredEnumerator(DeferredEnumerator&& other) noexcept
        : collection(std::exchange(other.collection, nullptr)), snapshot(std::move(other.snapshot)),
          stillContained(std::move(other.stillContained)), position(other.position) {}
    DeferredEnumerator& operator=(DeferredEnumerator&&) = delete;
    DeferredEnumerator(const DeferredEnumerator&) = delete;
    DeferredEnumerator& operator=(const DeferredEnumerator&) = delete;
    ~DeferredEnumerator() { Dispose(); }

    /// Moves to the next item that is still contained; false at the end.
    bool MoveNext() {
        while (++position < snapshot.size())
            if (stillContained(snapshot[position]))
                return true;
        return false;
    }
    [[nodiscard]] const T& Current() const { return snapshot[position]; }
    void Reset() { position = npos; }
    void Dispose() {
        if (IReferenceCount* held = std::exchange(collection, nullptr))
            held->Release();
    }

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        explicit Iterator(DeferredEnumerator* owner) : enumerator(owner) { Advance(); }
        const T& operator*() const { return enumerator->Current(); }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(const Iterator& other) const { return enumerator == other.enumerator; }

    private:
        void Advance() {
            if (enumerator && !enumerator->MoveNext())
                enumerator = nullptr;
        }
        DeferredEnumerator* enumerator = nullptr;
    };
    /// A range over the remaining items, for range-for loops.
    Iterator begin() { return Iterator(this); }
    Iterator end() { return Iterator(); }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    IReferenceCount* collection;
    std::vector<T> snapshot;
    std::function<bool(const T&)> stillContained;
    std::size_t position = npos;
};

} // namespace Torvane
