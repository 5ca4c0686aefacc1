/*
 * Checks when coroutine routines and delayed calls run, pause and end, using a manual clock and
 * frames of 0.1 seconds. Stepper supplies the routines and counts their steps, and the tests
 * compare that count after a known number of frames. The last test builds the whole application
 * twice to show that nothing carries over.
 */
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/types/Register.h"

#include <gtest/gtest.h>

namespace {

/// Counts the steps of its routines, and can stop itself from inside.
class Stepper : public Engine::Component {
    VANTREL_TYPE(Stepper, Engine::Component)
public:
    int steps = 0;
    bool stopSelfAtTwo = false;
    Engine::RoutineHandle handle;

    Engine::Routine EveryFrame() {
        while (true) {
            ++steps;
            // The first step runs before StartRoutine has returned the handle, so the earliest
            // step that can stop itself is the second. The stop does not unwind the coroutine at
            // once; it runs on to the co_await and is not resumed.
            if (stopSelfAtTwo && steps == 2)
                StopRoutine(handle);
            co_await Engine::NextFrame();
        }
    }
    Engine::Routine AfterSeconds(double seconds) {
        co_await Engine::Seconds(seconds);
        ++steps;
    }
    Engine::Routine Throws() {
        // Waiting first moves the throw into a later frame, out of the StartRoutine call.
        co_await Engine::NextFrame();
        throw Engine::InvalidOperationError("boom");
    }
};

class Routines : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            app.RunFrame(0.1);
    }
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    // Creating an object needs a running application, so this member must stay declared after app.
    Stepper& stepper = Engine::SceneObject::Create("s").AddComponent<Stepper>();
};

} // namespace

VANTREL_REGISTER(Stepper)

TEST_F(Routines, FirstStepRunsInsideTheStartCall) {
    stepper.StartRoutine(stepper.EveryFrame());
    EXPECT_EQ(stepper.steps, 1);
    Frames(3);
    // One step inside the start call and one in each of three frames.
    EXPECT_EQ(stepper.steps, 4);
}

TEST_F(Routines, StoppedFromInsideEndsAtItsSuspension) {
    stepper.stopSelfAtTwo = true;
    stepper.handle = stepper.StartRoutine(stepper.EveryFrame());
    Frames(5);
    EXPECT_EQ(stepper.steps, 2);
    EXPECT_FALSE(app.Routines().IsRunning(stepper.handle));
}

TEST_F(Routines, EndsOnDeactivationButNotOnDisable) {
    const auto first = stepper.StartRoutine(stepper.EveryFrame());
    stepper.SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(app.Routines().IsRunning(first));
    stepper.GetSceneObject().SetActive(false);
    // Deactivating the object ends the routine within the call, without waiting for a frame.
    EXPECT_FALSE(app.Routines().IsRunning(first));
}

TEST_F(Routines, ScaledWaitsHoldAtTimeScaleZero) {
    stepper.StartRoutine(stepper.AfterSeconds(0.25));
    app.SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(stepper.steps, 0);
    app.SetTimeScale(1);
    // Scaled time passes 0.1, 0.2 and 0.3, so the wait of 0.25 ends in the third frame; the ten
    // frames at scale zero added nothing.
    Frames(3);
    EXPECT_EQ(stepper.steps, 1);
}

TEST_F(Routines, AnErrorEndsOnlyThatRoutineAndIsRecorded) {
    stepper.StartRoutine(stepper.Throws());
    stepper.StartRoutine(stepper.EveryFrame());
    Frames(2);
    ASSERT_EQ(app.Errors().size(), 1u);
    EXPECT_EQ(app.Errors()[0].message, "boom");
    // The other routine keeps going after the error: one step at the start and two in the frames.
    EXPECT_EQ(stepper.steps, 3);
}

TEST_F(Routines, DelayedCallsRunOnScaledTimeAndCanBeCancelled) {
    int calls = 0;
    stepper.CallLater(0.15, [&] { ++calls; });
    // Adding 100 would make a call that was not cancelled stand out in the total.
    const auto cancelled = stepper.CallLater(0.15, [&] { calls += 100; });
    stepper.CancelCall(cancelled);
    // A disabled component still gets its delayed calls. The delay of 0.15 has not passed after
    // one frame, but has after two.
    stepper.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST(Application, LaunchQuitAndLaunchAgainInOneProcess) {
    // The second pass would count more than six objects if the first had left any behind.
    for (int run = 0; run < 2; ++run) {
        Engine::Application app(std::make_unique<Engine::ManualClock>());
        Engine::SceneObject::Create("s").AddComponent<Stepper>();
        app.RunFrame(0.1);
        EXPECT_EQ(app.Objects().LiveCount(), 6u); // three scenes, the object, its transform, the component
    }
    EXPECT_FALSE(Engine::Application::Exists());
}
