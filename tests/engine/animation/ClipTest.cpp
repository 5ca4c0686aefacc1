/*
 * Plays animation clips against a small scene in fixed frame steps and checks what they write,
 * which events they announce and which mistakes the loader refuses. The fixture writes two YAML
 * clips into a content folder, builds a tree of Root, Arm, Hand and Bulb, and puts the player and
 * two event receivers on the root. A test loads a clip by name, hands it to the player, calls Play
 * and runs frames. Frame lengths are exact binary fractions in most tests, so expected poses
 * follow from simple arithmetic on the keys.
 */
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/render/Model.h"
#include "engine/types/Register.h"

#include <gtest/gtest.h>

namespace {

/// A component whose stored fields clips write.
class Lamp : public Engine::Component, public Engine::AnimatedFieldsListener {
    VANTREL_TYPE(Lamp, Engine::Component)
public:
    float intensity = 0;
    Engine::Colour tint;
    int level = 0;
    std::string label;
    // Counts calls rather than setting a flag, so a test can tell one call a frame from one call
    // for each animated field.
    int told = 0;
    void OnFieldsAnimated() override { ++told; }

private:
    // The names given here are the ones clips write after "Lamp.". The string field label is
    // described too, so that a clip aiming at it fails for its type and not for being an unknown
    // field.
    static void Describe(Engine::TypeBuilder<Lamp>& type) {
        type.Field("intensity", &Lamp::intensity)
            .Field("tint", &Lamp::tint)
            .Field("level", &Lamp::level)
            .Field("label", &Lamp::label);
    }
};

/// Writes down every clip event it hears.
class Ear : public Engine::Component, public Engine::AnimationEventReceiver {
    VANTREL_TYPE(Ear, Engine::Component)
public:
    std::vector<std::string> heard;
    void OnAnimationEvent(const Engine::AnimationEvent& event) override {
        heard.push_back(event.name + ":" + event.text);
    }
};

/// A second, unrelated receiver on the same object.
class Tally : public Engine::Component, public Engine::AnimationEventReceiver {
    VANTREL_TYPE(Tally, Engine::Component)
public:
    int count = 0;
    void OnAnimationEvent(const Engine::AnimationEvent&) override { ++count; }
};

// Owns the content, the application and the scene for one test. The raw pointers are filled in by
// the constructor and point at components on the objects created here.
class Clips : public ::testing::Test {
protected:
    Clips() {
        // Every linear track is half done at 1 s of 2: x is 2, the yaw 45 degrees, the scale 2,
        // the intensity 1 and the level 5. The part "." is the player's own object, "Arm/Hand" is
        // a path below it, and "Bulb" is a bare name although the object lies under Arm.
        folder.Write("clips/Show.yaml", R"(class: AnimationClip
length: 2
loop: false
parts:
  .:
    position: {0: [0, 0, 0], 2: [4, 0, 0], tangents: linear}
  Arm/Hand:
    rotation: {0: [0, 0, 0], 2: [0, 90, 0], tangents: linear}
    scale: {0: 1, 2: 3, tangents: linear}
  Bulb:
    active: {0: false, 1: true}
    Lamp.intensity: {0: 0, 2: 2, tangents: linear}
    Lamp.tint: {0: "#000000", 2: "#FFFFFF", tangents: linear}
    Lamp.level: {0: 0, 2: 10, tangents: linear}
events:
  - {time: 1, name: Lit, text: bulb}
)");
        // Has no loop entry, unlike Show, so the looping test below also pins down that a clip
        // loops unless told otherwise.
        folder.Write("clips/Spin.yaml", R"(class: AnimationClip
length: 1
parts:
  .: {position: {0: [0, 0, 0], 1: [1, 0, 0], tangents: linear}}
events:
  - {time: 0.5, name: Half, text: spin}
)");
        app.UseContent(folder.root);
        auto& arm = Engine::SceneObject::Create("Arm");
        arm.GetTransform().SetParent(&root.GetTransform());
        hand.GetTransform().SetParent(&arm.GetTransform());
        bulb.GetTransform().SetParent(&arm.GetTransform());
        // Starts switched off so that only the clip's active key at 1 s can explain its being on
        // later. The lamp on it must receive field values even while the object is inactive.
        bulb.SetActive(false);
        lamp = &bulb.AddComponent<Lamp>();
        ear = &root.AddComponent<Ear>();
        tally = &root.AddComponent<Tally>();
        player = &root.AddComponent<Engine::ClipPlayer>();
    }

    // The name is the file's path inside the content folder without its extension, so "clips/Show"
    // finds clips/Show.yaml.
    Engine::AnimationClip& Clip(const char* name) {
        auto* clip = app.GetResources().Load<Engine::AnimationClip>(name);
        EXPECT_NE(clip, nullptr) << name;
        return *clip;
    }
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i)
            app.RunFrame(seconds);
    }

    ContentFolder folder{"vantrel-clips"};
    // Declared ahead of the scene objects because members are built in this order, and the
    // application must exist by the time they are created.
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::SceneObject& root = Engine::SceneObject::Create("Root");
    Engine::SceneObject& hand = Engine::SceneObject::Create("Hand");
    Engine::SceneObject& bulb = Engine::SceneObject::Create("Bulb");
    Lamp* lamp = nullptr;
    Ear* ear = nullptr;
    Tally* tally = nullptr;
    Engine::ClipPlayer* player = nullptr;
};

/// Degrees between a part's local rotation and a turn of `yaw` degrees about y.
float OffYaw(const Engine::Transform& transform, float yaw) {
    // A single angle lets the tests compare rotations with a tolerance in degrees instead of
    // matching quaternion components.
    return Engine::Mathf::Angle(transform.LocalRotation(), Engine::Mathf::Euler({0, yaw, 0}));
}

} // namespace

// Clips refer to component classes by name in their text, as in "Lamp.level", so the class has to
// be registered for that lookup to succeed.
VANTREL_REGISTER(Lamp)
VANTREL_REGISTER(Ear)
VANTREL_REGISTER(Tally)

TEST_F(Clips, ClipWritesTransformsActiveFlagsAndStoredFieldsOfPartsFoundByPathOrName) {
    player->SetClip(&Clip("clips/Show"));
    player->Play();
    // Four frames of 0.25 s reach exactly 1 s. The first frame after Play already advances the
    // clip by its full length, and the bulb's active key at 1 s counts as reached.
    Frames(4, 0.25);
    EXPECT_NEAR(root.GetTransform().LocalPosition().x, 2, 1e-5f);
    EXPECT_LT(OffYaw(hand.GetTransform(), 45), 0.1f);
    EXPECT_NEAR(hand.GetTransform().LocalScale().y, 2, 1e-5f);
    EXPECT_TRUE(bulb.ActiveSelf()) << "found by its name alone, though it lies below Arm";
    EXPECT_NEAR(lamp->intensity, 1, 1e-5f);
    EXPECT_NEAR(lamp->tint.g, 0.5f, 1e-5f);
    EXPECT_EQ(lamp->level, 5);
    // Three fields of the lamp are animated over four frames, so a call for each field would have
    // given 12.
    EXPECT_EQ(lamp->told, 4) << "told once a frame";
    EXPECT_NEAR(player->NormalisedTime(), 0.5, 1e-9);
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(Clips, AClipThatDoesNotLoopHoldsItsEndAndFinishesOnce) {
    int finished = 0;
    player->Finished.Subscribe([&](Engine::ClipPlayer&) { ++finished; });
    player->SetClip(&Clip("clips/Show"));
    player->Play();
    // Three seconds run a two-second clip one second past its end, which leaves room for a
    // repeated Finished or a repeated event to show up.
    Frames(12, 0.25);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_NEAR(root.GetTransform().LocalPosition().x, 4, 1e-5f);
    EXPECT_EQ(ear->heard, (std::vector<std::string>{"Lit:bulb"}));
}

TEST_F(Clips, StoppingAtTheStartPosesAPlayingClipAtItsBeginningAndLeavesAStoppedOneAlone) {
    player->SetClip(&Clip("clips/Show"));
    player->Play();
    Frames(4, 0.25);
    // No frame runs between this call and the checks, so the call itself must write the starting
    // pose as well as reset the time.
    player->StopAtStart();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Time(), 0);
    EXPECT_NEAR(root.GetTransform().LocalPosition().x, 0, 1e-5f);

    player->Play();
    Frames(12, 0.25); // past its end, where it stops by itself
    ASSERT_FALSE(player->IsPlaying());
    player->StopAtStart();
    EXPECT_NEAR(root.GetTransform().LocalPosition().x, 4, 1e-5f) << "a stopped clip keeps its pose";
}

TEST_F(Clips, ALoopingClipRepeatsItsEventsAndItsNormalisedTimeGrowsPastOne) {
    player->SetClip(&Clip("clips/Spin"));
    player->Play();
    // Ten frames make 2.5 s, or two and a half laps of a one-second clip, so x is back at 0.5. The
    // event falls at 0.5, 1.5 and 2.5 s, and the last of these lands exactly on the final frame,
    // so a time that is just reached counts.
    Frames(10, 0.25);
    EXPECT_DOUBLE_EQ(player->NormalisedTime(), 2.5);
    EXPECT_NEAR(root.GetTransform().LocalPosition().x, 0.5f, 1e-5f);
    EXPECT_EQ(ear->heard.size(), 3u);
    EXPECT_EQ(tally->count, 3) << "every receiver on the object hears every event";
}

TEST_F(Clips, EventsReachEveryReceiverWhenCulledWhileThePoseIsLeftAlone) {
    player->SetCulled(true);
    player->SetClip(&Clip("clips/Spin"));
    player->Play();
    // At 0.75 s the event at 0.5 has been passed, yet the root must not have moved.
    Frames(3, 0.25);
    EXPECT_EQ(root.GetTransform().LocalPosition(), glm::vec3(0));
    EXPECT_EQ(ear->heard, (std::vector<std::string>{"Half:spin"}));
    EXPECT_EQ(tally->count, 1);
    // An explicit sample writes the pose even while culled, at the time playback has reached: 0.75
    // s gives x = 0.75.
    player->Sample();
    EXPECT_NEAR(root.GetTransform().LocalPosition().x, 0.75f, 1e-5f);
}

TEST_F(Clips, ClipsPlayByTheNameTheyWereAddedUnder) {
    player->AddClip(Clip("clips/Spin"), "spin");
    // An unknown name is reported by the return value and not by an exception.
    EXPECT_FALSE(player->Play("nothing"));
    EXPECT_TRUE(player->Play("spin"));
    // Speed may change after Play. One frame of 0.25 s at double speed moves the clip to 0.5 s,
    // hence x = 0.5.
    player->SetSpeed(2);
    Frames(1, 0.25);
    EXPECT_NEAR(root.GetTransform().LocalPosition().x, 0.5f, 1e-5f);
}

TEST_F(Clips, ModelKeyframesBecomeAClipOfNamedParts) {
    // The hand turns to 30 degrees at 0.4 s and back by 0.8 s. Its track carries only the part's
    // name, so the hand must be found below Arm without a path.
    Engine::ModelClip walk{"walk", 0.8f, true, {}};
    walk.tracks.push_back(
        {"Hand", Engine::ModelProperty::Rotation, {{0, {0, 0, 0}}, {0.4f, {0, 30, 0}}, {0.8f, {0, 0, 0}}}});
    Engine::AnimationClip& clip = Engine::AnimationClip::FromModelClip(walk);
    EXPECT_EQ(clip.Name(), "walk");
    player->SetClip(&clip);
    player->Play();
    Frames(2, 0.2);
    EXPECT_LT(OffYaw(hand.GetTransform(), 30), 0.1f);
    // This brings the clip to 0.8 s, where it wraps. The first and last keys are both zero, so the
    // expected yaw is the same on either side of the wrap.
    Frames(2, 0.2);
    EXPECT_LT(OffYaw(hand.GetTransform(), 0), 0.1f) << "loops, as model clips do by default";
}

TEST_F(Clips, MistakesInAClipNameLineAndWhat) {
    struct Case {
        const char* parts;
        const char* expected;
    };
    // Each entry becomes the third line of its file, after the class and parts lines, which is why
    // every message must contain ":3:".
    const Case cases[] = {
        {"  .: {colour: {0: 1}}", "unknown property 'colour'"},
        {"  .: {Nothing.level: {0: 1}}", "unknown component class 'Nothing'"},
        {"  .: {Lamp.brightness: {0: 1}}", "Lamp has no field 'brightness'"},
        {"  .: {Lamp.label: {0: 1}}", "Lamp.label is not a number"},
        {"  .: {position: {soon: [0, 0, 0]}}", "'soon' is not a time"},
        {"  .: {position: {0: 3}}", "expected a list of 3 numbers"},
    };
    int n = 0;
    for (const Case& each : cases) {
        // A new name for each case means that each load reads its own broken file.
        const std::string name = "clips/Broken" + std::to_string(n++);
        folder.Write(name + ".yaml", std::string("class: AnimationClip\nparts:\n") + each.parts + "\n");
        app.UseContent(folder.root);
        // The failure is recorded only if the load returns. An exception of another type is not
        // caught here and fails the test by itself.
        try {
            app.GetResources().Load<Engine::AnimationClip>(name);
            ADD_FAILURE() << "no error for " << each.parts;
        } catch (const Engine::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(each.expected), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(":3:"), std::string::npos) << error.what();
        }
    }
}
