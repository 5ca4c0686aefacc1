/*
 * Checks a list, a set and a dictionary that may be changed while they are being read. A walk or
 * an Acquire holds the collection; changes made meanwhile wait, and join the stored contents when
 * the last hold is released. Queries such as Contains and Count take waiting changes into account
 * at once, while Stored shows the contents without them. The tests therefore compare the state
 * during a hold with the state after it.
 */
#include "core/collections/DeferredDictionary.h"
#include "core/collections/DeferredHashSet.h"
#include "core/collections/DeferredList.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Torvane::DeferredDictionary;
using Torvane::DeferredHashSet;
using Torvane::DeferredList;

// Takes the walk by value, so a caller that moves its walk in also gives up the hold: the walk is
// destroyed with the call, and the waiting changes can then be merged.
template <typename T>
std::vector<T> Walk(Torvane::DeferredEnumerator<T> walk) {
    std::vector<T> items;
    for (const T& item : walk)
        items.push_back(item);
    return items;
}

} // namespace

TEST(DeferredList, AdditionWhileHeldCountsAtOnceButJoinsTheStoredListOnRelease) {
    DeferredList<int> list;
    list.Add(1);
    auto walk = list.Enumerate();
    list.Add(2);
    EXPECT_TRUE(list.Contains(2));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Stored(), (std::vector<int>{1}));
    EXPECT_EQ(Walk(std::move(walk)), (std::vector<int>{1})); // the walk's snapshot predates the addition
    EXPECT_EQ(list.Stored(), (std::vector<int>{1, 2}));
}

TEST(DeferredList, RemovalDuringAWalkSkipsTheItemAndAMissingItemFails) {
    DeferredList<int> list;
    for (int item : {1, 2, 3})
        list.Add(item);
    std::vector<int> seen;
    // The range-for keeps the temporary walk alive until the loop ends. Item 3 is in the snapshot,
    // but its removal during the visit of 1 is noticed before the walk gets there.
    for (int item : list.Enumerate()) {
        seen.push_back(item);
        if (item == 1)
            list.Remove(3);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    // A list throws for a missing item, whereas the set's Remove returns false.
    EXPECT_THROW(list.Remove(3), Engine::KeyNotFoundError);
    EXPECT_EQ(list.Stored(), (std::vector<int>{1, 2}));
    EXPECT_EQ(list.Count(), 2);
}

TEST(DeferredList, AnItemAddedTwiceIsHeldTwice) {
    DeferredList<int> list;
    list.Add(7);
    list.Add(7);
    // Removes a single occurrence, so one 7 of the two stays.
    list.Remove(7);
    EXPECT_TRUE(list.Contains(7));
    EXPECT_EQ(list.Stored(), (std::vector<int>{7}));
}

TEST(DeferredList, ClearAndImmediateInsertAreRefusedWhileHeld) {
    DeferredList<int> list;
    list.Add(1);
    {
        // The block bounds the life of the walk: both calls are refused inside it, and Insert
        // works again as soon as it closes.
        auto walk = list.Enumerate();
        EXPECT_THROW(list.Clear(), Engine::InvalidOperationError);
        EXPECT_THROW(list.Insert(0, 5), Engine::InvalidOperationError);
    }
    list.Insert(0, 5);
    EXPECT_EQ(list.Stored(), (std::vector<int>{5, 1}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.Contains(1));
}

TEST(DeferredList, InsertionFunctionSeesTheListAsEarlierOperationsLeftIt) {
    DeferredList<int> list;
    list.Acquire();
    list.Add(1);
    // The position function is given the list with the waiting Add applied: current is {1}, so 1 -
    // 1 = 0 puts 9 in front. Given the stored list, which is still empty, the unsigned subtraction
    // would wrap around.
    list.Insert(9, [](const std::vector<int>& current, const int&) { return current.size() - 1; });
    EXPECT_EQ(list.Snapshot(), (std::vector<int>{9, 1}));
    list.Release();
    EXPECT_EQ(list.Stored(), (std::vector<int>{9, 1}));
}

TEST(DeferredList, AnErrorDuringAWalkLeavesTheListFree) {
    DeferredList<int> list;
    list.Add(1);
    try {
        for (int item : list.Enumerate()) {
            list.Add(item + 1);
            throw Engine::InvalidOperationError("stop");
        }
    } catch (const Engine::InvalidOperationError&) {
    }
    // Unwinding destroys the walk and so ends its hold. The item added before the throw, 1 + 1 =
    // 2, is merged all the same.
    EXPECT_EQ(list.ReferenceCount(), 0);
    EXPECT_EQ(list.Stored(), (std::vector<int>{1, 2}));
}

TEST(DeferredCollections, ReleaseWithoutReaderFails) {
    DeferredList<int> list;
    DeferredHashSet<int> set;
    DeferredDictionary<int, int> dictionary;
    for (Torvane::IReferenceCount* each : std::vector<Torvane::IReferenceCount*>{&list, &set, &dictionary}) {
        try {
            each->Release();
            ADD_FAILURE() << "Release without a reader succeeded";
        } catch (const Engine::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "More release calls than acquisitions.");
        }
        // The refused Release must not have moved the count: one Acquire has to bring it to 1.
        each->Acquire();
        EXPECT_EQ(each->ReferenceCount(), 1);
        each->Release();
    }
}

TEST(DeferredHashSet, PendingChangesCancelEachOther) {
    DeferredHashSet<int> set;
    set.Add(1);
    set.Acquire();
    // Add and Remove return whether they changed anything, counted against the contents with
    // waiting changes applied. Removing 1 and adding it back, then adding 2 and removing it,
    // leaves nothing waiting.
    EXPECT_TRUE(set.Remove(1));
    EXPECT_FALSE(set.Remove(1)); // already pending
    EXPECT_TRUE(set.Add(1));     // cancels the removal
    EXPECT_TRUE(set.Add(2));
    EXPECT_FALSE(set.Add(2));
    EXPECT_TRUE(set.Remove(2));
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ(set.Snapshot(), (std::vector<int>{1}));
    set.Release();
    EXPECT_TRUE(set.Contains(1));
    EXPECT_FALSE(set.Contains(2));
}

TEST(DeferredHashSet, CountWhileHeldIsStoredPlusAdditionsMinusRemovals) {
    DeferredHashSet<int> set;
    for (int item : {1, 2, 3})
        set.Add(item);
    auto walk = set.Enumerate();
    set.Remove(1);
    set.Add(4);
    set.Add(5);
    // 3 stored, plus 2 waiting additions, minus 1 waiting removal, makes 4.
    EXPECT_EQ(set.Count(), 4);
    // The walk drops 1, which was removed after it began, and does not pick up 4 and 5, which are
    // newer than its snapshot.
    EXPECT_EQ(Walk(std::move(walk)), (std::vector<int>{2, 3}));
    EXPECT_EQ(set.Snapshot(), (std::vector<int>{2, 3, 4, 5}));
}

TEST(DeferredDictionary, AdditionWhileHeldIsVisibleAndASecondAddFails) {
    DeferredDictionary<std::string, int> dictionary;
    dictionary.Acquire();
    dictionary.Add("a", 1);
    EXPECT_TRUE(dictionary.ContainsKey("a"));
    EXPECT_EQ(dictionary.At("a"), 1);
    // A key that is still waiting to be added already counts as taken, and the refused Add leaves
    // its value at 1.
    try {
        dictionary.Add("a", 2);
        ADD_FAILURE() << "a second Add succeeded";
    } catch (const Engine::DuplicateKeyError& error) {
        EXPECT_STREQ(error.what(), "The key 'a' already exists in this dictionary.");
    }
    dictionary.Release();
    EXPECT_EQ(dictionary.At("a"), 1);
    try {
        (void)dictionary.At("b");
        ADD_FAILURE() << "a missing key was found";
    } catch (const Engine::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "Cannot find key b");
    }
}

TEST(DeferredDictionary, IndexerWriteOfAStoredKeyWhileHeldKeepsTheNewValue) {
    DeferredDictionary<std::string, int> dictionary;
    dictionary.Add("a", 1);
    dictionary.Acquire();
    // Overwriting a stored key during a hold must not be counted as a new entry, so Count stays at
    // 1 both before and after the release.
    dictionary.Set("a", 2);
    EXPECT_EQ(dictionary.At("a"), 2);
    EXPECT_EQ(dictionary.Count(), 1);
    dictionary.Release();
    EXPECT_EQ(dictionary.At("a"), 2);
    EXPECT_EQ(dictionary.Count(), 1);
}

TEST(DeferredDictionary, KeyViewIsASnapshotThatSkipsRemovedKeys) {
    DeferredDictionary<std::string, int> dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    // The view fixes its keys here as a and b. The later c is not seen and the removed a is
    // skipped when walking, while Count still reports the two captured keys.
    auto keys = dictionary.Keys();
    dictionary.Add("c", 3);
    dictionary.Remove("a");
    EXPECT_EQ(Walk(keys.Enumerate()), (std::vector<std::string>{"b"}));
    EXPECT_EQ(keys.Count(), 2);
}

TEST(DeferredDictionary, ValueViewYieldsStoredValuesIncludingThosePendingRemoval) {
    DeferredDictionary<std::string, int> dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    dictionary.Acquire();
    dictionary.Remove("a");
    dictionary.Add("c", 3);
    dictionary.Add("d", 2); // equal to a stored value
    // During the hold the walk still yields 1, whose key is waiting to be removed, and leaves out
    // 3, whose key is waiting to be added. After the release it is the other way round.
    EXPECT_EQ(Walk(dictionary.Values().Enumerate()), (std::vector<int>{2, 1, 2}));
    dictionary.Release();
    EXPECT_EQ(Walk(dictionary.Values().Enumerate()), (std::vector<int>{2, 3, 2}));
}

// The walk in place must see what a walk over a snapshot sees, whatever the visits change on the way.
TEST(DeferredHashSet, WalkInPlaceVisitsWhatASnapshotWalkVisits) {
    using Set = DeferredHashSet<int>;
    struct Case {
        const char* name;
        bool heldWithPendingAddition; // an outer reader holds the set, and 9 waits to be added
        // A plain function pointer, so the lambdas below can capture nothing and get the set as an
        // argument. That lets one case run against two separate sets.
        void (*onVisit)(Set& set, int item);
    };
    const Case cases[] = {
        {"a visit removes a later item", false,
         [](Set& set, int item) {
             if (item == 1)
                 set.Remove(3);
         }},
        {"a visit removes itself", false, [](Set& set, int item) { set.Remove(item); }},
        {"a visit adds an item", false,
         [](Set& set, int item) {
             if (item == 2)
                 set.Add(7);
         }},
        {"a later item is removed and added back", false,
         [](Set& set, int item) {
             if (item == 1) {
                 set.Remove(4);
                 set.Add(4);
             }
         }},
        {"an outer reader's pending addition", true,
         [](Set& set, int item) {
             if (item == 9)
                 set.Remove(2);
         }},
    };
    for (const Case& each : cases) {
        std::vector<int> seen[2];
        std::vector<int> after[2];
        // Pass 0 walks with Enumerate and serves as the reference; pass 1 uses ForEach. Each pass
        // starts from a new set, so the changes of one cannot leak into the other.
        for (int inPlace = 0; inPlace < 2; ++inPlace) {
            Set set;
            for (int item : {1, 2, 3, 4})
                set.Add(item);
            if (each.heldWithPendingAddition) {
                set.Acquire();
                set.Add(9);
            }
            const auto visit = [&](const int& item) {
                seen[inPlace].push_back(item);
                each.onVisit(set, item);
            };
            if (inPlace) {
                set.ForEach(visit);
            } else {
                auto walk = set.Enumerate();
                while (walk.MoveNext())
                    visit(walk.Current());
            }
            // Ends the outer hold, without which the count below would be 1 and 9 would still be
            // waiting.
            if (each.heldWithPendingAddition)
                set.Release();
            EXPECT_EQ(set.ReferenceCount(), 0) << each.name;
            after[inPlace] = set.Snapshot();
        }
        EXPECT_EQ(seen[1], seen[0]) << each.name;
        EXPECT_EQ(after[1], after[0]) << each.name;
    }
}

TEST(DeferredHashSet, AnErrorDuringAWalkInPlaceLeavesTheSetFreeWithItsChanges) {
    DeferredHashSet<int> set;
    for (int item : {1, 2, 3})
        set.Add(item);
    EXPECT_THROW(set.ForEach([&](int item) {
        // Runs again at the visit of 2, where the removal is already waiting; a set accepts that
        // without an error.
        set.Remove(1);
        if (item == 2)
            throw std::runtime_error("visit failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(set.ReferenceCount(), 0);
    EXPECT_EQ(set.Snapshot(), (std::vector<int>{2, 3}));
}
