#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// Something that can tell whether it is still alive, so that a subscription in its name can end
/// when it dies. Engine objects are owners through their handle; plain objects hold a `Lifetime`.
class OwnerToken {
public:
    OwnerToken() = default;
    explicit OwnerToken(std::function<bool()> isAlive) : alive(std::move(isAlive)) {}
    [[nodiscard]] bool IsAlive() const { return !alive || alive(); }

private:
    std::function<bool()> alive;
};

/// A plain object's lifetime: subscriptions made in its name end when it is destroyed.
class Lifetime {
public:
    Lifetime() : flag(std::make_shared<bool>(true)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() { *flag = false; }

    [[nodiscard]] OwnerToken Token() const {
        return OwnerToken([weak = std::weak_ptr<bool>(flag)] {
            auto locked = weak.lock();
            return locked && *locked;
        });
    }

private:
    std::shared_ptr<bool> flag;
};

/// The id of one subscription, for unsubscribing.
using SubscriptionId = std::uint64_t;

/// A multicast event. Handlers run in the order they subscribed, over a snapshot, so a handler may
/// subscribe or unsubscribe anyone (itself included) while it runs: a handler removed during a raise
/// is not called later in that raise, one added is first called at the next raise. A subscription
/// ends when its owner dies or when the event is destroyed. An exception from a handler stops the
/// raise and reaches the raiser, like any other call.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        for (auto& entry : entries)
            entry->removed = true;
    }

    SubscriptionId Subscribe(OwnerToken owner, Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{nextId++, std::move(owner), std::move(handler), false});
        entries.push_back(entry);
        return entry->id;
    }
    SubscriptionId Subscribe(Handler handler) { return Subscribe(OwnerToken(), std::move(handler)); }

    /// Ends one subscription; an unknown or ended id is ignored.
    void Unsubscribe(SubscriptionId id) {
        for (auto& entry : entries)
            if (entry->id == id)
                entry->removed = true;
        std::erase_if(entries, [](const auto& entry) { return entry->removed; });
    }

    void Clear() {
        for (auto& entry : entries)
            entry->removed = true;
        entries.clear();
    }

    [[nodiscard]] bool Empty() const {
        for (const auto& entry : entries)
            if (!entry->removed && entry->owner.IsAlive())
                return false;
        return true;
    }

    [[nodiscard]] std::size_t Count() const {
        std::size_t count = 0;
        for (const auto& entry : entries)
            count += !entry->removed && entry->owner.IsAlive();
        return count;
    }

    void Invoke(Args... args) {
        // Ended subscriptions are dropped before a raise, never after: a handler may destroy the
        // object that holds this event.
        std::erase_if(entries, [](const auto& entry) { return entry->removed || !entry->owner.IsAlive(); });
        if (entries.empty())
            return;
        const auto snapshot = entries;
        for (const auto& entry : snapshot)
            if (!entry->removed && entry->owner.IsAlive())
                entry->handler(args...);
    }

    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        SubscriptionId id;
        OwnerToken owner;
        Handler handler;
        bool removed;
    };

    std::vector<std::shared_ptr<Entry>> entries;
    SubscriptionId nextId = 1;
};

} // namespace Engine
