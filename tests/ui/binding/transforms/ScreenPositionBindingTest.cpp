/*
 * Drives data storage nodes and the UI populators registered with them, and checks both directions
 * of the binding: what the layout writes into a node and what a node writes onto an element. Most
 * tests build element and node in code, register one with the other and run a frame so that the
 * first exchange takes place. The registry test loads a YAML panel instead, because it is about
 * several populators that share one node and one id. Some expectations follow a setter with no
 * frame between, which pins down that the change is applied within the call.
 */
#include "engine/math/Mathf.h"
#include "ui/binding/BindingFixture.h"
#include "ui/binding/transforms/UiScreenPositionBinding.h"
#include "ui/widgets/screen/ScreenAdaptation.h"

namespace BindingTest {

using namespace Torvane::Ui;

class ScreenPositions : public BindingFixture {
protected:
    /// An element of the screen with one component of class T.
    template <typename T>
    T& Element(const char* name, glm::vec2 size = {100, 50}) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        // The rectangle goes on before T, so the object already has a RectTransform as its
        // transform when T is added. RectOf depends on that.
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetSizeDelta(size);
        return object.AddComponent<T>();
    }
    static Engine::RectTransform& RectOf(Engine::Component& component) {
        // The cast is unchecked. It holds for objects made by Element and for those of the anchors
        // panel, which declare a RectTransform.
        return static_cast<Engine::RectTransform&>(component.GetTransform());
    }

    UiDataStorageAsset& asset = MakeAsset();
};

TEST_F(ScreenPositions, APositionNeverSetReadsWhereTheElementIsAndFollowsTheValueAndTheLayout) {
    auto& node = MakeNode<UiDataStorageNodeScreenPosition>(asset, "Spot");
    auto& populator = Element<UiScreenPositionPopulator>("Badge");
    populator.Register(node);
    // The position is set after Register and still has to arrive in the node, so the value that
    // counts is the one the element has when the frame runs.
    RectOf(populator).SetPosition({300, 400, 0});
    Frame();
    ASSERT_TRUE(node.screenPosition.Assigned());
    EXPECT_EQ(node.screenPosition.Value(), glm::vec3(300, 400, 0));

    node.screenPosition.SetValue({500, 600, 0});
    // No frame has run since SetValue: an assigned position moves the element within the call.
    EXPECT_EQ(RectOf(populator).Position(), glm::vec3(500, 600, 0));

    // A move by layout is read back once the rectangle changes size.
    RectOf(populator).SetPosition({10, 20, 0});
    // Element gave the rectangle 100 by 50, so 120 by 60 is a real change of size and triggers the
    // reading.
    RectOf(populator).SetSizeDelta({120, 60});
    Frame();
    EXPECT_EQ(node.screenPosition.Value(), glm::vec3(10, 20, 0));
    // The element must also stay at the new place. If the node's old value of (500, 600) were
    // applied again in this frame, the layout's move would be lost.
    EXPECT_EQ(RectOf(populator).Position(), glm::vec3(10, 20, 0));
}

TEST_F(ScreenPositions, ARotatedElementTurnsAboutTheScreenNormalOnlyAndLosesItsTilt) {
    auto& node = MakeNode<UiDataStorageNodeScreenPositionAndRotation>(asset, "Needle");
    auto& populator = Element<UiScreenPositionAndRotationPopulator>("Needle");
    populator.Register(node);
    // Tilts about x and y are mixed in on purpose. Of (25, 10, 40) the node takes the 40 alone,
    // and the element itself is rewritten to (0, 0, 40).
    RectOf(populator).SetRotation(Engine::Mathf::Euler({25, 10, 40}));
    Frame();
    EXPECT_NEAR(node.rotation.Value(), 40, 1e-3);
    const glm::vec3 angles = Engine::Mathf::EulerAngles(RectOf(populator).Rotation());
    // Angles pass through a quaternion and back, hence a tolerance instead of equality.
    EXPECT_NEAR(angles.x, 0, 1e-3);
    EXPECT_NEAR(angles.y, 0, 1e-3);
    EXPECT_NEAR(angles.z, 40, 1e-3);

    node.rotation.SetValue(90);
    EXPECT_NEAR(Engine::Mathf::EulerAngles(RectOf(populator).Rotation()).z, 90, 1e-3);
}

TEST_F(ScreenPositions, AScreenRectangleIsMeasuredAtStartAndOnEachEnable) {
    auto& node = MakeNode<UiDataStorageNodeScreenRectangle>(asset, "Target");
    auto& populator = Element<UiScreenRectanglePopulator>("Target", {200, 100});
    populator.Register(node);
    RectOf(populator).SetPosition({500, 800, 0});
    Frame();
    const Engine::Rect first = node.screenRectangle.Value();
    EXPECT_FLOAT_EQ(first.width, 200);
    EXPECT_FLOAT_EQ(first.Centre().x, 500);

    // Moves the element without switching it off, so the node keeps the centre of 500 measured at
    // the start although the element is now at 100.
    RectOf(populator).SetPosition({100, 800, 0});
    Frame();
    EXPECT_FLOAT_EQ(node.screenRectangle.Value().Centre().x, 500) << "not measured every frame";
    // Off and on again takes a new measurement at once; no frame runs before the node is read.
    populator.SetEnabled(false);
    populator.SetEnabled(true);
    EXPECT_FLOAT_EQ(node.screenRectangle.Value().Centre().x, 100);
}

TEST_F(ScreenPositions, TheRegistryKeepsTheLatestOfAnIdForAsLongAsItsPopulatorLives) {
    // Builds one entry of the panel's object list. The leading spaces are YAML nesting, so they
    // must agree with the "objects:" line the entries are appended to.
    const auto element = [](const char* name, const char* id, bool leaves) {
        return std::string("  - name: ") + name + "\n    components:\n      RectTransform: {}\n" +
               "      UiRectTransformPopulator: { rectTransformData: Anchors, id: " + id +
               ", unregisterWhenDisabled: " + (leaves ? "true" : "false") + " }\n";
    };
    // First and Second claim the same id and register in that order. Passing has its own id and is
    // the one populator that leaves the registry when disabled.
    Write("panels/anchors.yaml", "nodes:\n  Anchors: UiDataStorageNodeRectTransform\nobjects:\n" +
                                     element("First", "Shop", false) + element("Second", "Shop", false) +
                                     element("Passing", "Card", true));
    TestUiManager& manager = StartManager();
    std::vector<std::string> heard;
    Engine::Lifetime lifetime;
    UiDataStorageNodeRectTransform* registry = nullptr;
    const auto panel = LoadPanel(manager, "uiscene_anchors");
    registry = panel->FindDataStorageNode<UiDataStorageNodeRectTransform>("Anchors");
    ASSERT_NE(registry, nullptr);
    // The subscription comes after the panel has loaded, so the three registrations made while
    // loading are not in the list. Later expectations count on it starting empty.
    registry->InstanceHasRegistered.Subscribe(
        lifetime.Token(), [&](Engine::RectTransform&, const std::string& id) { heard.push_back(id); });
    Engine::Transform& root = panel->Scene().RootSceneObjectList().front()->GetTransform();
    const auto populatorOf = [&](const char* name) {
        return root.Find(name)->GetSceneObject().GetComponent<UiRectTransformPopulator>();
    };
    Engine::RectTransform* found = nullptr;
    ASSERT_TRUE(registry->TryGetInstance("Shop", found));
    EXPECT_EQ(found, &RectOf(*populatorOf("Second"))) << "the later registration wins";
    EXPECT_EQ(&registry->FirstInstance(), &RectOf(*populatorOf("Second")));

    populatorOf("Passing")->SetEnabled(false);
    EXPECT_FALSE(registry->TryGetInstance("Card", found));
    // Enabling registers the element anew, which puts the first "Card" into the list of heard ids.
    populatorOf("Passing")->SetEnabled(true);
    EXPECT_TRUE(registry->TryGetInstance("Card", found));
    // Registering directly, without the populator, replaces Second's rectangle under "Shop" and
    // raises the event just as a populator does.
    registry->RegisterInstance(RectOf(*populatorOf("First")), "Shop");
    EXPECT_EQ(heard, (std::vector<std::string>{"Card", "Shop"})) << "raised on every registration";
    EXPECT_EQ(&registry->FirstInstance(), &RectOf(*populatorOf("First")));
    populatorOf("Second")->SetEnabled(false);
    EXPECT_TRUE(registry->TryGetInstance("Shop", found)) << "without the flag it survives disabling";

    // Removal goes by id. "Shop" holds First's rectangle by now, yet the end of Second's populator
    // takes the entry out.
    app.DestroyImmediate(*populatorOf("Second"));
    EXPECT_FALSE(registry->TryGetInstance("Shop", found));
    app.DestroyImmediate(*populatorOf("Passing"));
    // With "Shop" and "Card" both gone the registry is empty, although First's populator still
    // lives, and asking for a first instance throws.
    EXPECT_THROW(static_cast<void>(registry->FirstInstance()), Engine::InvalidOperationError);
}

TEST_F(ScreenPositions, AFollowerWaitsSwitchedOffUntilItsTransformNodeHasAnElement) {
    auto& transform = MakeNode<UiDataStorageNodeTransform>(asset, "Goal");
    auto& node = MakeNode<UiDataStorageNodeRectTransformFollower>(asset, "Follow");
    // The reference is set before the populator registers, so the follower knows its goal from its
    // first frame.
    node.followedTransform = Engine::Ref<UiDataStorageNodeTransform>(&transform);
    auto& widget = Element<RectTransformFollower>("Highlight");
    // The populator sits on the widget's own object and switches the widget component, not the
    // object, so it can go on running while the widget is off.
    auto& populator = widget.GetSceneObject().AddComponent<UiRectTransformFollowerPopulator>();
    populator.Register(node);
    Frame();
    EXPECT_FALSE(widget.Enabled());
    // The rectangle is given as x, y, width and height. It differs from the position (10, 10), so
    // the x of 40 checked below can have come from the rectangle alone.
    transform.RegisterInstance("goal", true, {10, 10, 0}, Engine::Rect{40, 60, 200, 80});
    Frame();
    EXPECT_TRUE(widget.Enabled());
    EXPECT_FLOAT_EQ(widget.rectangle.x, 40);
    EXPECT_FLOAT_EQ(widget.rectangle.width, 200);
    // Losing the instance has to switch the widget off again, not leave it at the last rectangle.
    transform.UnregisterInstance("goal");
    Frame();
    EXPECT_FALSE(widget.Enabled());
}

TEST_F(ScreenPositions, AnInsetElementIsStretchedOverItsParentWithTheNodesInsets) {
    auto& node = MakeNode<UiDataStorageNodeTransformInset>(asset, "Margins");
    auto& populator = Element<UiTransformInsetPopulator>("Panel");
    Engine::RectTransform& rect = RectOf(populator);
    // Starts from a point anchor and a corner pivot, so the stretched anchors and centred pivot
    // expected below must have been written by the populator.
    rect.SetAnchorMin({0.2f, 0.3f});
    rect.SetAnchorMax({0.2f, 0.3f});
    rect.SetPivot({0, 1});
    populator.Register(node);
    Frame();
    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(rect.Pivot(), glm::vec2(0.5f, 0.5f));

    RectTransformInset inset;
    // Offsets count from the parent's lower left and upper right corners, so positive minimum and
    // negative maximum values both point inwards. The element ends up 12 + 12 = 24 narrower and 24
    // + 48 = 72 lower than its parent.
    inset.SetOffsetMinimum({12, 24});
    inset.SetOffsetMaximum({-12, -48});
    node.inset.SetValue(inset);
    Frame();
    EXPECT_EQ(rect.OffsetMin(), glm::vec2(12, 24));
    EXPECT_EQ(rect.OffsetMax(), glm::vec2(-12, -48));
}

} // namespace BindingTest
