/*
 * Runs animators frame by frame in an application with a manual clock and compares their states,
 * times, poses and events with values worked out by hand. The fixture writes clips and a
 * controller as YAML into a temporary content folder, and Make() puts an animator on the shared
 * object. Tests then set parameters and step with Frames(), a quarter of a second each time. Small
 * components and one data asset write what they hear into a journal, which gives the order of
 * events and state entries.
 */
#include "engine/animation/Animator.h"

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/types/Register.h"
#include "engine/world/ModelRenderer.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;
// Points at the running test's `log`. The receivers below are created by the engine without
// arguments, so they reach the log through this pointer. The fixture sets it and clears it again.
Strings* journal = nullptr;

/// Hears clip events and state entries on the animated object.
class Watcher : public Engine::Component,
                public Engine::AnimationEventReceiver,
                public Engine::AnimatorStateBehaviour {
    VANTREL_TYPE(Watcher, Engine::Component)
public:
    // Shares one journal with the state entries, so the tests can check how the two kinds
    // interleave.
    void OnAnimationEvent(const Engine::AnimationEvent& event) override {
        journal->push_back("event " + event.name);
    }
    void OnStateEntered(Engine::Animator&, const Engine::AnimatorStateInfo& state, int layer) override {
        journal->push_back("enter " + state.name + " " + std::to_string(layer));
    }
};

/// A second receiver of events, of another class.
class Counter : public Engine::Component, public Engine::AnimationEventReceiver {
    VANTREL_TYPE(Counter, Engine::Component)
public:
    int events = 0;
    // Counts whatever arrives, regardless of the event's name.
    void OnAnimationEvent(const Engine::AnimationEvent&) override { ++events; }
};

/// At an animator's "Half" event, turns another animator off and gives a third object one.
class Switcher : public Engine::Component, public Engine::AnimationEventReceiver {
    VANTREL_TYPE(Switcher, Engine::Component)
public:
    // Also serves as the flag that the switch is still to come: null means it has been done.
    Engine::Animator* turnOff = nullptr;
    Engine::SceneObject* animate = nullptr;
    Engine::AnimatorController* controller = nullptr;
    void OnAnimationEvent(const Engine::AnimationEvent& event) override {
        // Slide loops, so "Half" comes round every second; after the first time there is nothing
        // left to turn off.
        if (event.name != "Half" || !turnOff)
            return;
        turnOff->SetEnabled(false);
        // Adds an animator while the others are still being stepped, which is the situation under
        // test.
        animate->AddComponent<Engine::Animator>().SetController(controller);
        turnOff = nullptr;
    }
};

/// A behaviour kept as a data asset and named by a state.
class EntryNote : public Engine::DataAsset, public Engine::AnimatorStateBehaviour {
    // Is created from behaviours/Note.yaml, whose `class` line names it, and is heard because the
    // Rise state lists that file under its behaviours.
    VANTREL_TYPE(EntryNote, Engine::DataAsset)
public:
    void OnStateEntered(Engine::Animator&, const Engine::AnimatorStateInfo& state, int) override {
        journal->push_back("asset " + state.name);
    }
};

// Idle slides x from 0 to 1 each second, looping; Rise lifts y from 0 to 1 once.
const char* const Basic = R"(class: AnimatorController
parameters:
  - {name: Go, type: trigger}
  - {name: Go, type: bool}
  - {name: Hit, type: trigger}
  - {name: Again, type: trigger}
  - {name: pace, type: float, value: 1}
layers:
  - name: Base
    states:
      - name: Idle
        clip: clips/Slide
        speedParameter: pace
        transitions:
          - {to: Rise, conditions: [Go]}
          - {to: Walk, conditions: ["Go == true"]}
      - name: Rise
        clip: clips/Rise
        behaviours: [behaviours/Note]
        transitions:
          - {to: Rise, conditions: [Again]}
          - {to: Idle, exitTime: 1}
      - name: Walk
        clip: clips/Slide
      - name: Fall
    anyState:
      - {to: Fall, conditions: [Hit]}
)";

// Holds the content, the application and one object to animate. Each test gets its own set, and
// adds further controllers by writing them and calling UseContent again.
class Animators : public ::testing::Test {
protected:
    Animators() {
        journal = &log;
        // Moves x at one unit per second and loops, since it does not say otherwise. An x position
        // is therefore the fraction of the current loop.
        folder.Write("clips/Slide.yaml", R"(class: AnimationClip
length: 1
parts: {.: {position: {0: [0, 0, 0], 1: [1, 0, 0], tangents: linear}}}
events: [{time: 0.5, name: Half}]
)");
        // Does not loop, and its event sits at the very end, the same moment as the exit time of
        // the Rise state.
        folder.Write("clips/Rise.yaml", R"(class: AnimationClip
length: 1
loop: false
parts: {.: {position: {0: [0, 0, 0], 1: [0, 1, 0], tangents: linear}}}
events: [{time: 1, name: Risen}]
)");
        // A single key holds y at 10 for the whole clip, so an overriding layer is easy to tell
        // from Rise, which stays between 0 and 1.
        folder.Write("clips/High.yaml",
                     "class: AnimationClip\nlength: 1\nparts: {.: {position: {0: [0, 10, 0]}}}\n");
        // Climbs twice as fast as Rise, so the two contributions stay distinguishable when they
        // are added.
        folder.Write("clips/Bob.yaml", R"(class: AnimationClip
length: 1
loop: false
parts: {.: {position: {0: [0, 0, 0], 1: [0, 2, 0], tangents: linear}}}
)");
        folder.Write("behaviours/Note.yaml", "class: EntryNote\n");
        folder.Write("controllers/Basic.yaml", Basic);
        // Comes after the writes, because the folder is taken in as it stands at this call.
        app.UseContent(folder.root);
    }
    // Runs before the members are destroyed, so the pointer never outlives `log`.
    ~Animators() override { journal = nullptr; }

    // Each call adds one more animator to the same object. A test that needs two in turn has to
    // destroy the first, or both would pose it.
    Engine::Animator& Make(const char* controller) {
        auto* loaded = app.GetResources().Load<Engine::AnimatorController>(controller);
        EXPECT_NE(loaded, nullptr) << controller;
        auto& animator = object.AddComponent<Engine::Animator>();
        animator.SetController(loaded);
        return animator;
    }
    // Makes a controller with Rise on the base layer and `clip` on a second layer blended as told.
    // The file is named after the blending, so two kinds can be used in one test without
    // overwriting each other.
    Engine::Animator& Layered(const std::string& blending, const char* clip) {
        folder.Write("controllers/" + blending + ".yaml", std::string(R"(class: AnimatorController
layers:
  - states: [{name: Up, clip: clips/Rise}]
  - blending: )") + blending + "\n    states: [{name: Top, clip: " +
                                                              clip + "}]\n");
        app.UseContent(folder.root);
        return Make(("controllers/" + blending).c_str());
    }
    // A quarter is exact in binary, so the summed times can be compared without tolerance.
    void Frames(int count, double seconds = 0.25) {
        for (int i = 0; i < count; ++i)
            app.RunFrame(seconds);
    }
    // During a cross-fade this is still the state being left; the one being entered is the next
    // state.
    std::string State(const Engine::Animator& animator, int layer = 0) const {
        return animator.GetCurrentStateInfo(layer).name;
    }
    glm::vec3 Position() const { return object.GetTransform().LocalPosition(); }

    // The order matters. `object` comes last because creating it needs the application, and
    // destruction runs backwards, so `log` goes last of all.
    Strings log;
    ContentFolder folder{"vantrel-animators"};
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::SceneObject& object = Engine::SceneObject::Create("Thing");
};

} // namespace

VANTREL_REGISTER(Watcher)
VANTREL_REGISTER(Counter)
VANTREL_REGISTER(Switcher)
VANTREL_REGISTER(EntryNote)

TEST_F(Animators, ATriggerTakesItsTransitionOnceAndIsConsumed) {
    Engine::Animator& animator = Make("controllers/Basic");
    Frames(1);
    animator.SetTrigger("Go");
    // A name that no parameter has is ignored without an error, as the check at the end confirms.
    animator.SetTrigger("Nothing");
    animator.SetFloat("Go", 3); // no float of that name: ignored
    Frames(1);
    EXPECT_EQ(State(animator), "Rise");
    EXPECT_FALSE(animator.GetTrigger("Go"));
    EXPECT_FALSE(animator.GetBool("Go")) << "the bool of the same name is apart";
    // The frame that takes a transition leaves the new state at time 0, so four more frames bring
    // Rise to 1, its exit time.
    Frames(4);
    EXPECT_EQ(State(animator), "Idle") << "left at its exit time";
    // Idle would have gone back to Rise in these frames if the trigger were still set.
    Frames(4);
    EXPECT_EQ(State(animator), "Idle") << "the trigger was used up";
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(Animators, ABoolAndATriggerOfOneNameDriveTheirOwnConditions) {
    Engine::Animator& animator = Make("controllers/Basic");
    animator.SetBool("Go", true);
    Frames(1);
    // The transition to Rise is listed first and tests a bare "Go". It would have won if that name
    // had matched the bool.
    EXPECT_EQ(State(animator), "Walk");
    EXPECT_TRUE(animator.GetBool("Go"));
}

TEST_F(Animators, NormalisedTimeGrowsPastOneAndSpeedComesFromAParameter) {
    Engine::Animator& animator = Make("controllers/Basic");
    Frames(10);
    // 10 frames of 0.25 make 2.5: two whole loops and half of a third, which is why x stands at
    // 0.5.
    EXPECT_DOUBLE_EQ(animator.GetCurrentStateInfo(0).normalisedTime, 2.5);
    EXPECT_NEAR(Position().x, 0.5f, 1e-5f);
    // The parameter and the animator's speed multiply: 2 times 0.5 is 1, so two frames add 0.5 and
    // the time reaches 3.0.
    animator.SetFloat("pace", 2);
    animator.SetSpeed(0.5f);
    Frames(2);
    EXPECT_DOUBLE_EQ(animator.GetCurrentStateInfo(0).normalisedTime, 3.0);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).speed, 1);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).nameHash, Engine::AnimatorHash("Idle"));
}

TEST_F(Animators, AnyStateInterruptsWithoutRestartingItsTargetAndASelfTransitionRestarts) {
    Engine::Animator& animator = Make("controllers/Basic");
    animator.Play("Rise", 0, 0.5);
    animator.SetTrigger("Again");
    Frames(1);
    EXPECT_EQ(State(animator), "Rise");
    // Without the restart, Rise would have gone on from 0.5.
    EXPECT_DOUBLE_EQ(animator.GetCurrentStateInfo(0).normalisedTime, 0) << "restarted";
    animator.SetTrigger("Hit");
    Frames(1);
    EXPECT_EQ(State(animator), "Fall");
    // Fall is already the target of the any-state transition, so it is not taken again and the
    // trigger is not used up. Fall has no clip, yet its time grows by 0.25 a frame, giving 0.5
    // after two.
    animator.SetTrigger("Hit");
    Frames(2);
    EXPECT_EQ(State(animator), "Fall");
    EXPECT_DOUBLE_EQ(animator.GetCurrentStateInfo(0).normalisedTime, 0.5) << "not restarted by any state";
    EXPECT_TRUE(animator.GetTrigger("Hit")) << "a trigger that took no transition stays set";
}

TEST_F(Animators, ExitTimesBelowOneWaitForThatPartOfEachLoop) {
    folder.Write("controllers/Late.yaml", R"(class: AnimatorController
parameters: [{name: Armed, type: bool}]
layers:
  - states:
      - name: Idle
        clip: clips/Slide
        transitions: [{to: Done, exitTime: 0.5, conditions: [Armed]}]
      - name: Done
)");
    app.UseContent(folder.root);
    Engine::Animator& animator = Make("controllers/Late");
    // Brings Idle to 1.0. The exit time of the first loop has passed by then, but that must not
    // count for the second.
    Frames(4);
    animator.SetBool("Armed", true);
    Frames(1);
    EXPECT_EQ(State(animator), "Idle") << "at 1.25, before this loop's exit time";
    animator.SetBool("Armed", false);
    // Passes 1.5, this loop's exit time, with the condition off. The next frame shows that the
    // moment need not be hit exactly: being past it within the same loop is enough.
    Frames(1);
    animator.SetBool("Armed", true);
    Frames(1);
    EXPECT_EQ(State(animator), "Done") << "at 1.75, still past this loop's exit time";
}

TEST_F(Animators, ACrossFadeBlendsBothStatesAndReportsTheOneItLeaves) {
    folder.Write("controllers/Fade.yaml", R"(class: AnimatorController
parameters: [{name: Go, type: trigger}]
layers:
  - states:
      - {name: Idle, clip: clips/Slide, transitions: [{to: Rise, conditions: [Go], duration: 0.5}]}
      - {name: Rise, clip: clips/Rise}
)");
    app.UseContent(folder.root);
    Engine::Animator& animator = Make("controllers/Fade");
    animator.SetTrigger("Go");
    // The fade begins in this frame with Rise at 0 and no weight yet. In the next one, 0.25 of the
    // 0.5 seconds have passed, so both states weigh half: x is 0.5 times 0.5, and y is 0.25 times
    // 0.5.
    Frames(1);
    EXPECT_TRUE(animator.IsInTransition(0));
    Frames(1);
    EXPECT_EQ(State(animator), "Idle");
    EXPECT_EQ(animator.GetNextStateInfo(0).name, "Rise");
    EXPECT_NEAR(Position().x, 0.25f, 1e-5f) << "half of Slide at 0.5";
    EXPECT_NEAR(Position().y, 0.125f, 1e-5f) << "half of Rise at 0.25";
    // The fade has now lasted its full 0.5 seconds. Rise is at 0.5 and poses alone.
    Frames(1);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_EQ(State(animator), "Rise");
    EXPECT_NEAR(Position().y, 0.5f, 1e-5f);
}

TEST_F(Animators, ASecondLayerOverridesOrAddsByItsWeight) {
    Engine::Animator& over = Layered("override", "clips/High");
    Frames(2);
    // At full weight the overriding layer hides Rise completely.
    EXPECT_NEAR(Position().y, 10, 1e-5f);
    over.SetLayerWeight(1, 0.5f);
    Frames(1);
    // Rise has reached 0.75 by the third frame, and a weight of one half gives the mean of 0.75
    // and 10.
    EXPECT_NEAR(Position().y, (0.75f + 10) / 2, 1e-5f);
    // Takes the first animator off the object before the second one poses it.
    app.DestroyImmediate(over);

    Engine::Animator& added = Layered("additive", "clips/Bob");
    Frames(2);
    // Rise gives 0.5 after two frames and Bob, climbing to 2, gives 1.0.
    EXPECT_NEAR(Position().y, 0.5f + 1.0f, 1e-5f);
    added.SetLayerWeight(1, 0.5f);
    Frames(1);
    // At 0.75 seconds Bob stands at 1.5, and half its weight adds 0.75 to Rise's own 0.75.
    EXPECT_NEAR(Position().y, 0.75f + 0.75f, 1e-5f);
}

TEST_F(Animators, DeactivationStartsAfreshUnlessTheStateIsKept) {
    Engine::Animator& animator = Make("controllers/Basic");
    animator.SetTrigger("Go");
    Frames(1);
    animator.SetFloat("pace", 3);
    // No frame runs between the two calls: switching the object off and on is enough to reset both
    // the state and the parameters. "pace" returns to the 1 declared in the controller.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(State(animator), "Idle");
    EXPECT_FLOAT_EQ(animator.GetFloat("pace"), 1);

    animator.SetKeepStateOnDisable(true);
    animator.SetTrigger("Go");
    animator.SetFloat("pace", 3);
    // The first frame enters Rise at 0 and the second brings it to 0.25. "pace" has no part in
    // this, as Rise does not name it as its speed parameter.
    Frames(2);
    object.SetActive(false);
    Frames(1);
    object.SetActive(true);
    EXPECT_EQ(State(animator), "Rise");
    EXPECT_DOUBLE_EQ(animator.GetCurrentStateInfo(0).normalisedTime, 0.25) << "no time passes while inactive";
    EXPECT_FLOAT_EQ(animator.GetFloat("pace"), 3);
}

TEST_F(Animators, EventsAndStateEntriesReachEveryComponentAlsoWhenCulled) {
    object.AddComponent<Watcher>();
    auto& counter = object.AddComponent<Counter>();
    Engine::Animator& animator = Make("controllers/Basic");
    animator.SetCulled(true);
    Frames(2);
    animator.SetTrigger("Go");
    Frames(5);
    // The order carries the meaning. A state's own behaviour hears the entry before the object's
    // components do, and "Risen" at the end of the clip comes before the entry into Idle that the
    // exit time causes in the same frame.
    EXPECT_EQ(log, (Strings{"enter Idle 0", "event Half", "asset Rise", "enter Rise 0", "event Risen",
                            "enter Idle 0"}));
    // "Half" and "Risen".
    EXPECT_EQ(counter.events, 2);
    EXPECT_EQ(Position(), glm::vec3(0)) << "a culled animator does not pose";
    EXPECT_TRUE(app.Errors().empty());
}

// A model out of view is not posed when its animator asks for that; back in view it poses again, while
// its states have gone on meanwhile. Without the wish, being out of view changes nothing.
TEST_F(Animators, AnAnimatorThatCullsWhenUnseenPosesOnlyWhileItsModelIsSeen) {
    auto& model = object.AddComponent<Engine::ModelRenderer>();
    Engine::Animator& animator = Make("controllers/Basic");
    model.SetSeen(false);
    EXPECT_FALSE(animator.Culled());
    animator.SetCullWhenUnseen(true);
    // Shown and hidden again, so that the model goes out of view once more after the wish was
    // made.
    model.SetSeen(true);
    model.SetSeen(false);
    EXPECT_TRUE(animator.Culled());
    animator.SetTrigger("Go");
    Frames(2);
    EXPECT_EQ(Position(), glm::vec3(0));
    model.SetSeen(true);
    Frames(1);
    EXPECT_FALSE(animator.Culled());
    // If the states had stood still while unseen, this frame would only have entered Rise at time
    // 0 and left y at 0.
    EXPECT_GT(Position().y, 0.0f) << "the state ran on while unseen";
}

TEST_F(Animators, PlayJumpsToAStateAndUnknownStatesOrLayersAreRefused) {
    Engine::Animator& animator = Make("controllers/Basic");
    EXPECT_TRUE(animator.Play("Rise", 0, 0.5));
    // Play takes effect at once; no frame has run yet.
    EXPECT_DOUBLE_EQ(animator.GetCurrentStateInfo(0).normalisedTime, 0.5);
    EXPECT_FALSE(animator.Play("Nowhere"));
    EXPECT_FALSE(animator.Play("Rise", 3));
    // A layer that does not exist gives an empty state and no transition instead of failing.
    EXPECT_EQ(animator.GetCurrentStateInfo(3).name, "");
    EXPECT_FALSE(animator.IsInTransition(3));
    EXPECT_EQ(animator.Parameters().front().name, "Go");
}

TEST_F(Animators, MistakesInAControllerAreReportedByName) {
    struct Case {
        const char* layers;
        const char* expected;
    };
    const Case cases[] = {
        {"[{states: [{name: A, transitions: [{to: B}]}]}]", "no such state"},
        {"[{states: [{name: A, transitions: [{to: A, conditions: [Missing]}]}]}]", "no parameter 'Missing'"},
        {"[{states: [{name: A, speedParameter: fast}]}]", "no float parameter 'fast'"},
        {"[{defaultState: B, states: [{name: A}]}]", "no state named 'B'"},
        {"[{states: [{name: A}, {name: A}]}]", "declared twice"},
    };
    int n = 0;
    for (const Case& each : cases) {
        // Each case has a path of its own, so no load can meet an earlier case's controller.
        const std::string name = "controllers/Broken" + std::to_string(n++);
        folder.Write(name + ".yaml", std::string("class: AnimatorController\nlayers: ") + each.layers + "\n");
        app.UseContent(folder.root);
        // Only errors from the load itself should count. A single mistake must give a single
        // report.
        app.ClearErrors();
        app.GetResources().Load<Engine::AnimatorController>(name);
        ASSERT_EQ(app.Errors().size(), 1u) << each.layers;
        EXPECT_NE(app.Errors()[0].message.find(each.expected), std::string::npos) << app.Errors()[0].message;
    }
}

// A layer that has stood in one state for a while still leaves it on the first frame after any value
// its conditions test changes, whatever the kind of value and test, on either kind of transition.
TEST_F(Animators, AStandingLayerNoticesEachChangeOfWhatItsConditionsTest) {
    folder.Write("controllers/Watchful.yaml", R"(class: AnimatorController
parameters:
  - {name: Armed, type: bool}
  - {name: Stay, type: bool, value: 1}
  - {name: Level, type: int}
  - {name: Heat, type: float, value: 1}
  - {name: Go, type: trigger}
  - {name: Noise, type: float}
layers:
  - states:
      - name: Wait
        clip: clips/Slide
        transitions:
          - {to: Armed, conditions: [Armed]}
          - {to: Gone, conditions: ["!Stay"]}
          - {to: High, conditions: ["Level > 2"]}
          - {to: Cold, conditions: ["Heat < 0.5"]}
      - {name: Armed}
      - {name: Gone}
      - {name: High}
      - {name: Cold}
      - {name: Hit}
    anyState:
      - {to: Hit, conditions: [Go]}
)");
    app.UseContent(folder.root);
    auto* controller = app.GetResources().Load<Engine::AnimatorController>("controllers/Watchful");
    ASSERT_NE(controller, nullptr);
    struct Case {
        const char* expected;
        std::function<void(Engine::Animator&)> change;
    };
    const Case cases[] = {
        {"Armed", [](Engine::Animator& a) { a.SetBool("Armed", true); }},
        {"Gone", [](Engine::Animator& a) { a.SetBool("Stay", false); }},
        {"High", [](Engine::Animator& a) { a.SetInteger("Level", 3); }},
        {"Cold", [](Engine::Animator& a) { a.SetFloat("Heat", 0.25f); }},
        {"Hit", [](Engine::Animator& a) { a.SetTrigger("Go"); }},
    };
    for (const Case& each : cases) {
        // Each case gets a new object with its own animator, because parameters belong to the
        // animator while the controller is shared. Earlier animators keep running beside it
        // without affecting the result.
        auto& animator = Engine::SceneObject::Create(each.expected).AddComponent<Engine::Animator>();
        animator.SetController(controller);
        Frames(6);
        // The transition asks for more than 2, so this value changes something tested without
        // meeting the condition, and the layer must stay where it is.
        animator.SetInteger("Level", 2); // tested, but not enough
        animator.SetFloat("Noise", 5);   // tested by nothing
        Frames(6);
        ASSERT_EQ(State(animator), "Wait") << each.expected;
        each.change(animator);
        Frames(1);
        EXPECT_EQ(State(animator), each.expected);
    }
}

// What an animator does while the others step: one it turns off before its turn does not move that
// frame, one it adds first moves at the next.
TEST_F(Animators, AnAnimatorTurnedOffOrAddedDuringTheFrameMovesOnlyFromTheNextFrame) {
    Engine::Animator& first = Make("controllers/Basic");
    auto& later = Engine::SceneObject::Create("Later");
    // Created after `first`, so its turn in a frame comes later. The test depends on that order.
    Engine::Animator& turnedOff = later.AddComponent<Engine::Animator>();
    turnedOff.SetController(first.Controller());
    auto& added = Engine::SceneObject::Create("Added");
    auto& switcher = object.AddComponent<Switcher>();
    switcher.turnOff = &turnedOff;
    switcher.animate = &added;
    switcher.controller = first.Controller();
    Frames(1);
    // Shows that the second animator does move while it is on, so its standing still later is due
    // to the switch.
    EXPECT_FLOAT_EQ(later.GetTransform().LocalPosition().x, 0.25f);
    Frames(1); // the first animator's "Half"
    EXPECT_FLOAT_EQ(Position().x, 0.5f);
    EXPECT_FLOAT_EQ(later.GetTransform().LocalPosition().x, 0.25f) << "turned off before its turn";
    ASSERT_NE(added.GetComponent<Engine::Animator>(), nullptr);
    EXPECT_FLOAT_EQ(added.GetTransform().LocalPosition().x, 0) << "added during the frame";
    Frames(1);
    // Its first step happens one frame after it was added.
    EXPECT_FLOAT_EQ(added.GetTransform().LocalPosition().x, 0.25f);
    EXPECT_FLOAT_EQ(later.GetTransform().LocalPosition().x, 0.25f);
    turnedOff.SetEnabled(true);
    Frames(1);
    // The position equals the old one, but it comes from a fresh start: one frame from 0 gives
    // 0.25, whereas resuming would have given 0.5.
    EXPECT_FLOAT_EQ(later.GetTransform().LocalPosition().x, 0.25f) << "on again, from the start";
    // Four frames complete the loop of the first animator, so x has wrapped round to 0.
    EXPECT_FLOAT_EQ(Position().x, 0);
    EXPECT_TRUE(app.Errors().empty());
}
