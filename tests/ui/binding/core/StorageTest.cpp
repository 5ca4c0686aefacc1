/*
 * Follows nodes through a storage asset: visited at initialise and shutdown, copied at run time,
 * removed again, and with their references pointed at copies. Each test adds its nodes with
 * MakeNode and closes the asset with EndAuthoring before it initialises the asset, adds copies or
 * shuts nodes down. JournalNode records the hooks it receives, and the ReferenceMap given to
 * AddNode links originals to copies for a later remapping.
 */
#include "ui/binding/BindingFixture.h"
#include "ui/binding/core/UiDataStorageNodeValue.h"
#include "ui/binding/nodes/UiDataStorageNodeAnimate.h"

namespace BindingTest {

namespace {

using Torvane::Ui::ReferenceMap;
using Torvane::Ui::UiDataStorageAsset;
using Torvane::Ui::UiDataStorageNode;
using Torvane::Ui::UiDataStorageNodeCell;
using Torvane::Ui::UiDataStorageNodeIntegerValue;

class Storage : public BindingFixture {
protected:
    UiDataStorageAsset& asset = MakeAsset();

    // Names come in the order in which the asset lists its nodes, which the checks of group order
    // rest on. A copy reads as row[2], an authored node as plain row.
    [[nodiscard]] Strings Identifiers() const {
        Strings found;
        for (UiDataStorageNode* node : asset.UiDataStorage())
            found.push_back(node->GetDisplayName(0, {}));
        return found;
    }
};

} // namespace

TEST_F(Storage, InitialiseAndShutdownVisitEachNodeOnceInGroupOrder) {
    MakeNode<JournalNode>(asset, "a1");
    MakeNode<ValuesNode>(asset, "b1");
    MakeNode<JournalNode>(asset, "a2");
    asset.EndAuthoring();
    asset.Initialise(nullptr);
    asset.Shutdown();
    // Shutdown goes through the nodes in the same direction as initialise, not in reverse. The
    // node b1 is a ValuesNode, which writes no journal, so it appears only among the identifiers.
    EXPECT_EQ(JournalNode::Journal(),
              (Strings{"a1:initialise", "a2:initialise", "a1:shutdown", "a2:shutdown"}));
    EXPECT_EQ(Identifiers(), (Strings{"a1", "a2", "b1"})); // groups by class, in first appearance
}

TEST_F(Storage, ShutdownRaisesTheShutdownEventOnlyOnce) {
    auto& node = MakeNode<ValuesNode>(asset, "values");
    asset.EndAuthoring();
    int raised = 0;
    node.shutdownEvent.Subscribe([&] { ++raised; });
    // Called on the node itself and not through the asset, so it is the node that must guard
    // against the repeat.
    node.OnShutdown();
    node.OnShutdown();
    EXPECT_EQ(raised, 1);
}

TEST_F(Storage, ACopyCarriesTheStoredPartAndStartsItsRunTimePartFresh) {
    auto& original = MakeNode<ValuesNode>(asset, "row");
    auto& shared = Engine::DataAsset::Create<UiDataStorageNodeIntegerValue>();
    asset.EndAuthoring();
    original.count.SetConstant(4);
    original.flag.referenceValue = nullptr;
    original.ratio.SetValue(0.5f); // run-time: not copied
    original.partner = shared;
    ReferenceMap map;
    // The last argument becomes the custom identifier while the identifier stays that of the
    // original; the display name joins the two as row[7].
    auto& copy = asset.AddNode<ValuesNode>(map, original, "7");
    EXPECT_EQ(copy.Identifier(), "row");
    EXPECT_EQ(copy.CustomIdentifier(), "7");
    EXPECT_EQ(original.CustomIdentifier(), "");
    EXPECT_EQ(copy.GetDisplayName(0, {}), "row[7]");
    EXPECT_EQ(copy.count.Value(), 4);
    EXPECT_FALSE(copy.ratio.Assigned());
    EXPECT_TRUE(copy.ratio.AcquireChanged());
    EXPECT_EQ(copy.partner.Get(), &shared);
    EXPECT_EQ(copy.GetDataStorageAsset(), &asset);
    copy.title.SetValue(Torvane::LocalisationString("loc_mine")); // the copy owns its texts
    EXPECT_NE(copy.title.Value(), original.title.ConstantValue());
}

TEST_F(Storage, RemovingTheOnlyCopyOfAClassDropsItsGroup) {
    auto& original = MakeNode<JournalNode>(asset, "row");
    asset.EndAuthoring();
    ReferenceMap first, second;
    // The type given here names the group the copy is filed under, not the copy's class. Both
    // copies are JournalNodes, as their journal entries show, yet they stand in the group
    // ValuesNode and must be removed under that same type.
    UiDataStorageNode& a = asset.AddNode(first, ValuesNode::StaticType(), original, "1");
    UiDataStorageNode& b = asset.AddNode(second, ValuesNode::StaticType(), original, "2");
    EXPECT_EQ(asset.MapKeys(), (Strings{"JournalNode", "ValuesNode"}));
    asset.RemoveNode(ValuesNode::StaticType(), a);
    EXPECT_EQ(Identifiers(), (Strings{"row", "row[2]"}));
    asset.RemoveNode(ValuesNode::StaticType(), b);
    EXPECT_EQ(asset.MapKeys(), (Strings{"JournalNode"}));
    EXPECT_EQ(JournalNode::Journal(),
              (Strings{"row[1]:add", "row[1]:initialise from row", "row[2]:add", "row[2]:initialise from row",
                       "row[1]:remove", "row[1]:shutdown", "row[2]:remove", "row[2]:shutdown"}));
    // The original is filed under JournalNode, and the ValuesNode group went with its last copy,
    // so there is no group to remove it from.
    EXPECT_THROW(asset.RemoveNode(ValuesNode::StaticType(), original), Engine::KeyNotFoundError);
}

TEST_F(Storage, TheReferenceMapRemapsOnlyWhatItCopied) {
    auto& a = MakeNode<ValuesNode>(asset, "a");
    auto& b = MakeNode<ValuesNode>(asset, "b");
    asset.EndAuthoring();
    ReferenceMap map;
    auto& copy = asset.AddNode<ValuesNode>(map, a, "x");
    // AddNode does not enter the copied node itself in the map; the caller does. That is why this
    // first call succeeds and only the second, for the same original, is a duplicate.
    map.AddMapping(a, copy);
    EXPECT_THROW(map.AddMapping(a, copy), Engine::DuplicateKeyError);
    EXPECT_EQ(map.Remap<ValuesNode>(nullptr), nullptr);
    EXPECT_EQ(map.Remap(&b), &b);
    EXPECT_EQ(map.Remap(&a), &copy);
    Engine::Ref<ValuesNode> reference(b);
    EXPECT_FALSE(map.TryRemap(reference));
    EXPECT_EQ(reference.Get(), &b);
    // This reference is empty, so there is nothing to remap and the answer is false.
    Engine::Ref<JournalNode> wrongClass;
    EXPECT_FALSE(map.TryRemap(wrongClass));
}

TEST_F(Storage, CloningACellCopiesItsComponentsAndPointsThemAtEachOther) {
    auto& cell = MakeNode<UiDataStorageNodeCell>(asset, "row");
    auto& name = MakeNode<ValuesNode>(asset, "name");
    auto& price = MakeNode<ValuesNode>(asset, "price");
    auto& outside = MakeNode<ValuesNode>(asset, "outside");
    auto& shared = Engine::DataAsset::Create<Torvane::Ui::UiDataStorageNodeStringValue>();
    asset.EndAuthoring();
    cell.AddComponent(name);
    cell.AddComponent(price);
    // Three targets that a copy must treat differently: price is copied with the row, so the
    // reference has to move to the new price, while outside and the shared text have no copy and
    // stay as they are.
    name.partner = price;    // inside the row
    price.partner = outside; // outside it
    name.label.referenceValue = shared;
    ReferenceMap map;
    auto& copy = asset.AddNode<UiDataStorageNodeCell>(map, cell, "9");
    // The components' copies are in the map before the cell's own pair is added, so RemappedNodes
    // gives name, price and then the cell. Remapping waits until the map is complete.
    map.AddMapping(cell, copy);
    copy.RemapReferences(map);
    copy.RemapReferences(map); // remapping again changes nothing
    const std::vector<UiDataStorageNode*> copies = map.RemappedNodes();
    ASSERT_EQ(copies.size(), 3u);
    // A row's node is looked up by its template: FindNode takes the original and gives this copy's
    // counterpart.
    auto* nameCopy = copy.FindNode<ValuesNode>(&name);
    auto* priceCopy = copy.FindNode<ValuesNode>(&price);
    EXPECT_EQ(copies[0], nameCopy);
    EXPECT_EQ(copies[1], priceCopy);
    EXPECT_EQ(copies[2], &copy);
    ASSERT_NE(nameCopy, &name);
    EXPECT_EQ(nameCopy->CustomIdentifier(), "9");
    EXPECT_EQ(nameCopy->partner.Get(), priceCopy);
    EXPECT_EQ(priceCopy->partner.Get(), &outside);
    EXPECT_EQ(nameCopy->label.referenceValue.Get(), &shared);
    EXPECT_EQ(cell.Components().front().Get(), &name); // the template keeps its own
    nameCopy->RemapReferences(map);
    EXPECT_EQ(nameCopy->partner.Get(), priceCopy);
    EXPECT_EQ(copy.FindNode<ValuesNode>(nullptr), nullptr);
    EXPECT_EQ(copy.FindNodes<ValuesNode>().size(), 2u);
    asset.RemoveNode(UiDataStorageNodeCell::StaticType(), copy); // takes its components with it
    // Of seven nodes the cell's copy and its two components are gone, which leaves row, name,
    // price and outside. The shared text was created apart from the asset and is not counted.
    EXPECT_EQ(asset.UiDataStorage().size(), 4u);
}

TEST_F(Storage, AnimatedNodesCountTheirRunningAnimators) {
    auto& first = MakeNode<Torvane::Ui::UiDataStorageNodeAnimate>(asset, "first");
    auto& second = MakeNode<Torvane::Ui::UiDataStorageNodeAnimate>(asset, "second");
    auto& driven = MakeNode<ValuesNode>(asset, "driven");
    asset.EndAuthoring();
    // The empty entry must be passed over; the counts below take in just the two real animators.
    driven.MutableAnimatorList() = {first, second, nullptr};
    asset.Initialise(nullptr);
    EXPECT_EQ(first.AffectedNodeCount(), 1u);
    first.SetAnimationTimeValues(1);
    second.SetAnimationTimeValues(1);
    first.SetAnimateState(Torvane::Ui::UiDataStorageNodeAnimate::State::Forward);
    second.SetAnimateState(Torvane::Ui::UiDataStorageNodeAnimate::State::Forward);
    Frame();
    EXPECT_EQ(driven.AnimatorReferenceCount(), 2);
    // Both animators still count as running here, so shutdown itself has to give back their counts
    // and drop the links to the driven node.
    asset.Shutdown();
    EXPECT_EQ(driven.AnimatorReferenceCount(), 0);
    EXPECT_EQ(first.AffectedNodeCount(), 0u);
}

} // namespace BindingTest
