#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Torvane {

/// An ordered list of callbacks that any thread may change: each change replaces the whole list with
/// a compare-and-swap, so concurrent subscriptions never lose one. Copying copies the list as it is
/// then; later changes to one copy do not reach the other. Callbacks run over a snapshot, on the
/// caller's thread; an error from one stops the ones after it and reaches the caller.
template <typename... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;
    using Id = std::uint64_t;

    CallbackList() = default;
    CallbackList(const CallbackList& other) : entries(other.entries.load()), nextId(other.nextId.load()) {}
    CallbackList& operator=(const CallbackList& other) {
        if (this != &other) {
            entries.store(other.entries.load());
            nextId.store(other.nextId.load());
        }
        return *this;
    }

    /// Adds a callback at the end; a missing callback is ignored. Gives the id for `Remove`.
    Id Add(Callback callback) {
        if (!callback)
            return 0;
        const Id id = ++nextId;
        Change([&](List& list) { list.push_back({id, callback}); });
        return id;
    }
    void Remove(Id id) {
        Change([&](List& list) { std::erase_if(list, [&](const Entry& entry) { return entry.id == id; }); });
    }
    [[nodiscard]] bool Empty() const {
        auto list = entries.load();
        return !list || list->empty();
    }
    [[nodiscard]] std::size_t Size() const {
        auto list = entries.load();
        return list ? list->size() : 0;
    }
    void Invoke(Args... args) const {
        const auto list = entries.load();
        if (!list)
            return;
        for (const Entry& entry : *list)
            entry.call(args...);
    }

private:
    struct Entry {
        Id id;
        Callback call;
    };
    using List = std::vector<Entry>;

    template <typename F>
    void Change(F&& edit) {
        std::shared_ptr<const List> expected = entries.load();
        for (;;) {
            auto next = expected ? std::make_shared<List>(*expected) : std::make_shared<List>();
            edit(*next);
            if (entries.compare_exchange_weak(expected, std::shared_ptr<const List>(std::move(next))))
                return;
        }
    }

    std::atomic<std::shared_ptr<const List>> entries;
    std::atomic<Id> nextId{0};
};

} // namespace Torvane
