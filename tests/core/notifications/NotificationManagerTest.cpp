/*
 * Exercises the notification bus on its own, without an initialiser: who is called, in what order,
 * and what happens when listeners change during a delivery. Most tests subscribe through a helper
 * that logs the listener's name, trigger a notification and compare the log. Delivery is
 * immediate, so the log can be read as soon as Trigger() returns. The remaining tests cover
 * rejected arguments, filters and the ways to stop listening.
 */
#include "core/notifications/NotificationManager.h"

#include "core/CoreTestApp.h"
#include "engine/object/SceneObject.h"

#include <string>
#include <vector>

namespace {

using Torvane::NotificationManager;

struct Ping : Torvane::BaseNotification {
    int value = 0;
};
// Derives from Ping so that a test can show that listeners to the base class are not called for
// it.
struct LoudPing final : Ping {};
struct Other final : Torvane::BaseNotification {};

struct Listener final : Torvane::INotificationListener {
    explicit Listener(std::string label) : name(std::move(label)) {}
    // The bus uses this text to name the listener in its duplicate-key error.
    [[nodiscard]] std::string ToString() const override { return name; }
    std::string name;
};

class PriorityTrigger final : public Torvane::BaseNotificationTrigger<Ping> {
public:
    // The log is kept by reference, so the vector must outlive any call of the trigger.
    PriorityTrigger(int priority, std::vector<int>& calls) : BaseNotificationTrigger(priority), log(calls) {}
    void Invoke(const Torvane::INotification&) override { log.push_back(Priority()); }

private:
    std::vector<int>& log;
};

class Bus : public CoreTest {
protected:
    NotificationManager& bus = Engine::SceneObject::Create("Bus").AddComponent<NotificationManager>();
    std::vector<std::string> calls;

    void ListenLogging(Listener& listener) {
        // The stored callback refers to the listener itself, so the listener must stay alive for
        // as long as it may be called.
        bus.Listen<Ping>(&listener, [this, &listener](const Ping&) { calls.push_back(listener.name); });
    }
};

} // namespace

TEST_F(Bus, EqualPrioritiesAreCalledInTheOrderOfTheBinarySearchInsertion) {
    // The orders fit an insertion at the first middle probe, index (size - 1) / 2, whenever
    // priorities are equal. B goes to 0 before A, C to 0, D to 1, E to 1 and F to 2, which gives
    // C, E, F, D, B, A.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
        {{"A"}, {"A"}},
        {{"A", "B"}, {"B", "A"}},
        {{"A", "B", "C", "D", "E", "F"}, {"C", "E", "F", "D", "B", "A"}},
    };
    for (const auto& [registered, expected] : cases) {
        std::vector<std::unique_ptr<Listener>> listeners;
        for (const std::string& name : registered) {
            listeners.push_back(std::make_unique<Listener>(name));
            ListenLogging(*listeners.back());
        }
        calls.clear();
        bus.Trigger(Ping{});
        EXPECT_EQ(calls, expected);
        // Empties the bus before the listeners are destroyed. It also matters to the next case,
        // since the insertion index depends on how many are already listening.
        for (auto& listener : listeners)
            bus.StopListener(listener.get());
    }
}

TEST_F(Bus, HigherPriorityIsCalledFirst) {
    std::vector<int> order;
    Listener a("a"), b("b"), c("c");
    // Registered as 1, 5, 3, so neither the order of registration nor its reverse would pass.
    bus.Listen<Ping>(&a, std::make_shared<PriorityTrigger>(1, order));
    bus.Listen<Ping>(&b, std::make_shared<PriorityTrigger>(5, order));
    bus.Listen<Ping>(&c, std::make_shared<PriorityTrigger>(3, order));
    bus.Trigger(Ping{});
    EXPECT_EQ(order, (std::vector<int>{5, 3, 1}));
}

TEST_F(Bus, OnlyTheExactClassIsReached) {
    Listener base("base");
    ListenLogging(base);
    // Neither a derived class nor an unrelated one reaches the Ping listener; the Ping sent
    // afterwards proves that it was subscribed.
    bus.Trigger(LoudPing{});
    bus.Trigger(Other{});
    EXPECT_TRUE(calls.empty());
    bus.Trigger(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"base"}));
}

TEST_F(Bus, ListeningTwiceFailsAndKeepsTheFirstTrigger) {
    Listener a("listener-a");
    ListenLogging(a);
    try {
        // The body fails the test if it ever runs, so the Ping below also checks that the rejected
        // trigger was not stored.
        bus.Listen<Ping>(&a, [](const Ping&) { FAIL() << "the second trigger ran"; });
        ADD_FAILURE() << "a second Listen succeeded";
    } catch (const Engine::DuplicateKeyError& error) {
        EXPECT_STREQ(error.what(), "The key 'listener-a' already exists in this dictionary.");
    }
    bus.Trigger(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"listener-a"}));
}

TEST_F(Bus, MissingListenerFails) {
    // The calls are wrapped in functions so that one loop can check the same message for
    // listening, stopping one class and stopping all of them.
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { bus.Listen<Ping>(nullptr, [](const Ping&) {}); },
             [&] { bus.StopListener<Ping>(nullptr); },
             [&] { bus.StopListener(nullptr); },
         }) {
        try {
            call();
            ADD_FAILURE() << "a null listener was taken";
        } catch (const Engine::ArgumentError& error) {
            EXPECT_STREQ(error.what(), "Specified notificationListener cannot be null");
        }
    }
    EXPECT_THROW((void)bus.IsListening<Ping>(nullptr), Engine::ArgumentError);
}

TEST_F(Bus, ChangesDuringADeliveryTakeEffectAfterIt) {
    Listener early("early"), late("late"), leaving("leaving");
    // The first delivery keeps to the list it began with: "late" is not called, and "leaving" has
    // logged before it is removed and added again. The second delivery reaches all three, and both
    // conditions are then false, so nothing more changes.
    bus.Listen<Ping>(&early, [&](const Ping&) {
        calls.push_back("early");
        if (!bus.IsListening<Ping>(&late))
            ListenLogging(late);
        if (bus.IsListening<Ping>(&leaving)) {
            bus.StopListener<Ping>(&leaving);
            ListenLogging(leaving); // a new trigger in the same delivery is not called either
        }
    });
    ListenLogging(leaving);
    // Two listeners: "leaving" went in at the middle probe, before "early".
    bus.Trigger(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"leaving", "early"}));
    calls.clear();
    bus.Trigger(Ping{});
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(Bus, NestedTriggerReachesListenersAddedEarlierInTheOuterDelivery) {
    Listener outer("outer"), added("added");
    int depth = 0;
    bus.Listen<Ping>(&outer, [&](const Ping&) {
        calls.push_back("outer");
        // Only the outermost call adds the listener and triggers again; without this check the
        // recursion would not end.
        if (depth++ > 0)
            return;
        ListenLogging(added);
        bus.Trigger(Ping{});
    });
    bus.Trigger(Ping{});
    // The first "outer" comes from the outer delivery; "added" and the second "outer" come from
    // the nested one. Back in the outer delivery, "added" is not called again.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "added", "outer"}));
}

TEST_F(Bus, LastListenerLeavingMidDeliveryDropsTheMapAndAThrowingTriggerReleasesTheList) {
    Listener only("only"), next("next");
    // Combines two awkward exits: the list loses its last listener while it is being walked, and
    // the walk is then cut short by an exception.
    bus.Listen<Ping>(&only, [&](const Ping&) {
        bus.StopListener(&only);
        throw Engine::InvalidOperationError("trigger failed");
    });
    EXPECT_THROW(bus.Trigger(Ping{}), Engine::InvalidOperationError);
    EXPECT_FALSE(bus.IsListening<Ping>(&only));
    // A new subscription must still take effect at once, which shows that the aborted delivery
    // left nothing held.
    ListenLogging(next);
    bus.Trigger(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"next"}));
}

TEST_F(Bus, PredicateFormsFilterAndTheTwoClassFormSeesTheBase) {
    Listener a("a"), b("b");
    bus.Listen<Ping>(
        &a, [&](const Ping& ping) { calls.push_back("a" + std::to_string(ping.value)); },
        [](const Ping& ping) { return ping.value > 1; });
    // The handler takes a LoudPing while the filter sees it as a BaseNotification; ToString()
    // still gives the actual class name in brackets.
    bus.Listen<LoudPing, Torvane::BaseNotification>(
        &b, [&](const LoudPing&) { calls.push_back("b"); },
        [](const Torvane::BaseNotification& seen) { return seen.ToString() == "[LoudPing]"; });
    for (int value : {1, 2}) {
        Ping ping;
        ping.value = value;
        bus.Trigger(ping);
    }
    bus.Trigger(LoudPing{});
    // The Ping with value 1 fails the filter and 2 passes, giving "a2". The LoudPing reaches b
    // alone, since a listens for Ping.
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b"}));
}

TEST_F(Bus, StopListenerForEveryClassAndForAClassNotListenedTo) {
    Listener a("a");
    ListenLogging(a);
    bus.Listen<Other>(&a, [&](const Other&) { calls.push_back("other"); });
    bus.StopListener<LoudPing>(&a); // not listened to: nothing happens
    EXPECT_TRUE(bus.IsListening<Other>(&a));
    // Without a class argument this ends both subscriptions in one call.
    bus.StopListener(&a);
    EXPECT_FALSE(bus.IsListening<Ping>(&a));
    EXPECT_FALSE(bus.IsListening<Other>(&a));
    bus.Trigger(Ping{});
    bus.Trigger(Other{});
    EXPECT_TRUE(calls.empty());
}
