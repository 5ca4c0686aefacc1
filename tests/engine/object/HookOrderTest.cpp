/*
 * Pins the life cycle of components and objects: which hooks run, in which order, and whether
 * inside the call or in a later frame. Recorder writes its hooks into a log that the ObjectModel
 * fixture owns and reaches through the global journal pointer. Tests act on the scene, step frames
 * by hand and compare what Take returns. The later tests cover references to destroyed objects,
 * type registration and reparenting.
 */
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/Scene.h"
#include "engine/types/Register.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The engine creates the components, so the fixture hands them its log through this pointer; it is
// null when no fixture is alive.
std::vector<std::string>* journal = nullptr;

/// Writes every hook it receives into the test's journal, tagged with its object's name.
class Recorder : public Engine::Component {
    VANTREL_TYPE(Recorder, Engine::Component)
public:
    int speed = 0;
    bool disableOnCreate = false;
    bool destroyOwnerOnUpdate = false;

    void OnCreated() override {
        Note("created");
        if (disableOnCreate)
            SetEnabled(false);
    }
    void OnEnabled() override { Note("enabled"); }
    void OnDisabled() override { Note("disabled"); }
    void OnStarted() override { Note("started"); }
    void Update() override {
        Note("update");
        if (destroyOwnerOnUpdate)
            App().Destroy(GetSceneObject());
    }
    void OnDestroyed() override { Note("destroyed"); }
    void OnPaused(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnQuitting() override { Note("quitting"); }

private:
    void Note(const char* hook) const {
        // The fixture clears the pointer before its application member is destroyed, so hooks that
        // run during that teardown are dropped.
        if (journal)
            journal->push_back(GetSceneObject().Name() + ":" + hook);
    }
    static void Describe(Engine::TypeBuilder<Recorder>& type) { type.Field("speed", &Recorder::speed); }
};

// The constructor body runs after the members are built, so the log already exists when journal is
// pointed at it.
class ObjectModel : public ::testing::Test {
protected:
    ObjectModel() { journal = &log; }
    ~ObjectModel() override { journal = nullptr; }

    void Frame() { app.RunFrame(1.0 / 60); }
    // Empties the log as it returns it, so an expectation sees only the hooks since the last Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

using Strings = std::vector<std::string>;

} // namespace

VANTREL_REGISTER(Recorder)

TEST_F(ObjectModel, CreationEnableStartThenUpdateInFrameOrder) {
    auto& object = Engine::SceneObject::Create("a");
    object.AddComponent<Recorder>();
    // Creation and enabling happen inside AddComponent, before any frame; starting waits for the
    // next frame.
    EXPECT_EQ(Take(), (Strings{"a:created", "a:enabled"}));
    Frame();
    EXPECT_EQ(Take(), (Strings{"a:started", "a:update"}));
    Frame();
    EXPECT_EQ(Take(), (Strings{"a:update"}));
}

TEST_F(ObjectModel, InactiveObjectDefersCreationUntilFirstActivation) {
    auto& parent = Engine::SceneObject::Create("p");
    parent.SetActive(false);
    auto& child = Engine::SceneObject::Create("c");
    // The parent must be set before the component is added: on a child that is still active, the
    // hooks would run inside AddComponent.
    child.GetTransform().SetParent(&parent.GetTransform());
    child.AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Strings{"c:created", "c:enabled"}));
    parent.SetActive(false);
    EXPECT_EQ(Take(), (Strings{"c:disabled"}));
    parent.SetActive(true);
    // Creation is not repeated on the second activation. Nothing has started, because no frame ran
    // while the child was active.
    EXPECT_EQ(Take(), (Strings{"c:enabled"}));
}

TEST_F(ObjectModel, CreationHookMayDisableItsOwnComponent) {
    auto& object = Engine::SceneObject::Create("a");
    // On an active object the creation hook would run before AddComponent returns, too early for
    // the flag to be set. Deactivating first postpones the hook until the flag is in place.
    object.SetActive(false);
    object.AddComponent<Recorder>().disableOnCreate = true;
    object.SetActive(true);
    Frame();
    // A component that disables itself during creation is never enabled, so no disabled hook
    // follows either, and the frame does not start it.
    EXPECT_EQ(Take(), (Strings{"a:created"}));
}

TEST_F(ObjectModel, DestroyFromInsideUpdateIsDeferredAndPaired) {
    auto& object = Engine::SceneObject::Create("a");
    auto& recorder = object.AddComponent<Recorder>();
    recorder.destroyOwnerOnUpdate = true;
    const Engine::Ref<Recorder> ref(recorder);
    Take();
    Frame();
    // The object outlives its own Update call, and its final hooks come later in the same frame,
    // with disabled before destroyed.
    EXPECT_EQ(Take(), (Strings{"a:started", "a:update", "a:disabled", "a:destroyed"}));
    EXPECT_FALSE(ref);
    // Access through a reference to a destroyed component throws, instead of touching an object
    // that is gone.
    EXPECT_THROW(ref->speed = 1, Engine::NullReferenceError);
    Frame();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(ObjectModel, DestroyingTwiceAndDestroyingChildrenIsHarmless) {
    auto& parent = Engine::SceneObject::Create("p");
    auto& child = Engine::SceneObject::Create("c");
    child.GetTransform().SetParent(&parent.GetTransform());
    child.AddComponent<Recorder>();
    const Engine::Ref<Engine::SceneObject> childRef(child);
    Take();
    app.Destroy(parent);
    app.Destroy(parent);
    // The child is already due to go with its parent, so this asks for its destruction a second
    // time.
    app.Destroy(child);
    Frame();
    // Destroy only marks the objects: the component still starts and updates in this frame, and
    // then gets each final hook once.
    EXPECT_EQ(Take(), (Strings{"c:started", "c:update", "c:disabled", "c:destroyed"}));
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(app.ActiveScene().Roots().empty());
}

TEST_F(ObjectModel, PauseAndQuitReachLiveComponentsOnce) {
    Engine::SceneObject::Create("a").AddComponent<Recorder>();
    Take();
    app.SetPaused(true);
    // Pausing while already paused changes nothing, so no second paused hook is expected.
    app.SetPaused(true);
    app.SetPaused(false);
    app.Quit();
    EXPECT_EQ(Take(), (Strings{"a:paused", "a:resumed", "a:quitting"}));
}

TEST_F(ObjectModel, StaleReferenceToReusedSlotStaysNull) {
    auto& first = Engine::SceneObject::Create("first");
    const Engine::Ref<Engine::SceneObject> stale(first);
    app.DestroyImmediate(first);
    Frame();
    auto& second = Engine::SceneObject::Create("second");
    EXPECT_FALSE(stale);
    // The second object may take over the slot of the first, so comparing slots alone could make
    // the stale reference match it.
    EXPECT_FALSE(stale == Engine::Ref<Engine::SceneObject>(second));
    EXPECT_TRUE(stale == nullptr);
}

TEST_F(ObjectModel, StoredFieldsAreRegisteredFromAPrivateDescription) {
    // Names are looked up without regard to case, here for a field and below for a type.
    const Engine::FieldInfo* field = Recorder::StaticType().FindField("SPEED");
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(Recorder::StaticType().IsA(Engine::Component::StaticType()));
    // Recorder overrides Update but not LateUpdate, and its registered phases reflect just that.
    EXPECT_TRUE(Engine::HasPhase(Recorder::StaticType().Phases(), Engine::UpdatePhase::Update));
    EXPECT_FALSE(Engine::HasPhase(Recorder::StaticType().Phases(), Engine::UpdatePhase::LateUpdate));
    EXPECT_EQ(Engine::TypeRegistry::Instance().Find("recorder"), &Recorder::StaticType());
}

TEST_F(ObjectModel, ReparentingKeepsWorldPose) {
    auto& parent = Engine::SceneObject::Create("p");
    parent.GetTransform().SetPosition({10, 0, 0});
    auto& child = Engine::SceneObject::Create("c");
    child.GetTransform().SetPosition({12, 1, 0});
    child.GetTransform().SetParent(&parent.GetTransform());
    // The world position stays at (12, 1, 0), so the local one becomes the difference from the
    // parent at (10, 0, 0).
    EXPECT_EQ(child.GetTransform().LocalPosition(), glm::vec3(2, 1, 0));
    parent.GetTransform().SetPosition({0, 0, 0});
    // The local offset is kept when the parent moves, so with the parent at the origin the world
    // position equals it.
    EXPECT_EQ(child.GetTransform().Position(), glm::vec3(2, 1, 0));
    EXPECT_EQ(app.ActiveScene().Roots().size(), 1u);
}
