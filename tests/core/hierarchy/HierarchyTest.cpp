/*
 * Checks how scene objects are created, parented, posed, copied and destroyed through the
 * hierarchy helper and the component that fills itself with a copy of a template. Those cases run
 * on the test application, where Frame() lets pending creation and destruction take effect. The
 * last two tests need no application: one walks a set-up guard through its legal and refused
 * calls, the other checks the direction a plain locator faces.
 */
#include "core/CoreTestApp.h"
#include "core/hierarchy/HierarchyHelper.h"
#include "core/hierarchy/Locators.h"
#include "core/hierarchy/VirtualPrefabChild.h"
#include "engine/object/Scene.h"

#include <glm/gtc/epsilon.hpp>

namespace {

using Torvane::HierarchyHelper;

// Compares each component on its own with a tolerance of 1e-5, since composed transforms and
// rotations seldom give exact floats.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-5f)); }

class Hierarchy : public CoreTest {};

} // namespace

TEST_F(Hierarchy, NewObjectsShareOneGameObjectsRoot) {
    Engine::SceneObject& a = HierarchyHelper::CreateSceneObject("a");
    Engine::SceneObject& b = HierarchyHelper::CreateSceneObject("b");
    Engine::SceneObject* root = HierarchyHelper::TryGetRootSceneObject(app.ActiveScene(), "Game Objects");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(a.GetTransform().Parent(), &root->GetTransform());
    EXPECT_EQ(b.GetTransform().Parent(), &root->GetTransform());
    // Looking up the name would succeed with two such roots as well; counting them shows that the
    // second creation reused the first one's root.
    EXPECT_EQ(std::count_if(app.ActiveScene().Roots().begin(), app.ActiveScene().Roots().end(),
                            [](auto* each) { return each->Name() == "Game Objects"; }),
              1);
    // The lookup respects letter case.
    EXPECT_EQ(HierarchyHelper::TryGetRootSceneObject(app.ActiveScene(), "game objects"), nullptr);
}

TEST_F(Hierarchy, PosedObjectsKeepTheirWorldPoseUnderAParent) {
    // glm::quat takes w first, so (1, 0, 0, 0) is the identity rotation.
    Engine::SceneObject& parent =
        HierarchyHelper::CreateSceneObject("parent", glm::vec3(10, 0, 0), glm::quat(1, 0, 0, 0));
    Engine::SceneObject& child = HierarchyHelper::CreateSceneObject(
        "child", glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0), parent.GetTransform());
    EXPECT_TRUE(Near(child.GetTransform().Position(), glm::vec3(1, 2, 3)));
    // The pose passed in is a world pose, so the local one is derived from the parent: 1 - 10 = -9
    // on x, the rest unchanged.
    EXPECT_TRUE(Near(child.GetTransform().LocalPosition(), glm::vec3(-9, 2, 3)));
    auto& component = HierarchyHelper::CreateSceneObjectWithComponent<Torvane::SceneNestedObject>("marked");
    EXPECT_EQ(component.GetSceneObject().Name(), "marked");
}

TEST_F(Hierarchy, DestroyingTwiceOrANullObjectIsHarmless) {
    // Held through a Ref, which turns false once the object is gone; a plain reference could not
    // be asked.
    Engine::Ref<Engine::SceneObject> object = HierarchyHelper::CreateSceneObject("gone");
    HierarchyHelper::Destroy(object.Get());
    HierarchyHelper::Destroy(object.Get());
    HierarchyHelper::Destroy(nullptr);
    Frame();
    EXPECT_FALSE(object);
    // Asks again after the object has really gone, unlike the repeated call above, which comes
    // before any frame has passed.
    HierarchyHelper::Destroy(object.Get());
    Frame();
}

TEST_F(Hierarchy, VirtualChildWithoutTemplateClearsItsChildrenAndSaysSo) {
    Engine::SceneObject& holder = Engine::SceneObject::Create("holder");
    Engine::Ref<Engine::SceneObject> stale =
        HierarchyHelper::CreateSceneObject("stale", holder.GetTransform());
    // Added to an active object with no template set: the existing child is removed and the
    // holder's new name tells why it is empty.
    holder.AddComponent<Torvane::VirtualPrefabChild>();
    Frame();
    EXPECT_FALSE(stale);
    EXPECT_EQ(holder.Name(), "Virtual_NoChildAssigned");
}

TEST_F(Hierarchy, VirtualChildCopiesItsTemplateWithTheTemplatesScaleRelativeToItself) {
    Engine::SceneObject& original = Engine::SceneObject::Create("Crate");
    original.GetTransform().SetLocalScale(glm::vec3(3));
    original.GetTransform().SetPosition(glm::vec3(5, 5, 5));
    Engine::SceneObject& parent = Engine::SceneObject::Create("parent");
    parent.GetTransform().SetLocalScale(glm::vec3(2));
    Engine::SceneObject& holder = HierarchyHelper::CreateSceneObject("holder", parent.GetTransform());
    // Adding the component to an active holder would run its creation hook before a template could
    // be set, ending as in the test above.
    holder.SetActive(false);
    auto& virtualChild = holder.AddComponent<Torvane::VirtualPrefabChild>();
    virtualChild.SetChildPrefab(&original);
    holder.SetActive(true); // the creation hook runs at the first activation
    ASSERT_TRUE(virtualChild.HasInstantiatedObject());
    Engine::SceneObject& copy = *virtualChild.InstantiatedObject();
    EXPECT_EQ(copy.Name(), "Crate");
    EXPECT_EQ(holder.Name(), "Virtual_Crate");
    EXPECT_EQ(copy.GetTransform().Parent(), &holder.GetTransform());
    // The template's position (5, 5, 5) is not carried over; the copy sits at the holder's origin.
    EXPECT_TRUE(Near(copy.GetTransform().LocalPosition(), glm::vec3(0)));
    // The template's own scale of 3 is kept as the local scale, under a holder of scale 1 and a
    // parent of scale 2: 2 * 1 * 3 = 6.
    EXPECT_TRUE(Near(copy.GetTransform().LossyScale(), glm::vec3(6)));
    EXPECT_NE(copy.GetComponent<Torvane::SceneNestedObject>(), nullptr);
    virtualChild.DestroyInstantiatedObject();
    // No Frame() comes in between, so the copy has to go at once.
    EXPECT_FALSE(copy.IsAlive());
    EXPECT_FALSE(virtualChild.HasInstantiatedObject());
}

TEST(BehaviourSetupHandler, SetUpOnceAndShutDownOnlyWhenSetUp) {
    Torvane::BehaviourSetupHandler handler;
    try {
        handler.Validate("Panel");
        ADD_FAILURE() << "an object that was never set up validated";
    } catch (const Engine::InvalidOperationError& error) {
        // Only the start and the end of the message are compared; the text between them is left
        // open.
        EXPECT_TRUE(std::string(error.what()).starts_with("Setup() hasn't been called for "));
        EXPECT_TRUE(std::string(error.what()).ends_with(" with name Panel."));
    }
    EXPECT_THROW(handler.UnregisterSetup(), Engine::InvalidOperationError);
    handler.RegisterSetup("Panel");
    handler.Validate("Panel");
    try {
        handler.RegisterSetup("Panel");
        ADD_FAILURE() << "a second set-up succeeded";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Cannot call Setup() more than once for Panel.");
    }
    handler.UnregisterSetup();
    // Back to 0 after one removal, so the refused second set-up was not counted.
    EXPECT_EQ(handler.SetupCount(), 0);
}

TEST(DummyLocator, DefaultsAndForwardFollowTheRotation) {
    Torvane::DummyLocator locator(glm::vec3(1, 2, 3));
    EXPECT_EQ(locator.Scale(), glm::vec3(1));
    EXPECT_TRUE(Near(locator.Forward(), glm::vec3(0, 0, 1)));
    locator.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // A quarter turn about +Y carries the default forward +Z onto +X.
    EXPECT_TRUE(Near(locator.Forward(), glm::vec3(1, 0, 0)));
}
