/*
 * Checks tweens and sequences by stepping an application in quarter-second frames and looking at
 * the values they set. The runner is tied to the application, whose frames advance its tweens, and
 * finished or killed tweens leave the runner's count. The cases cover easing, delays and loops,
 * unscaled time, killing, destroyed targets and the timeline of a sequence.
 */
#include "engine/animation/TweenRunner.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"

#include <gtest/gtest.h>

namespace {

class Tweens : public ::testing::Test {
protected:
    void Frames(int count, double seconds = 0.25) {
        for (int i = 0; i < count; ++i)
            app.RunFrame(seconds);
    }
    // Animates the fixture's value through a getter and a setter. The returned reference is used
    // to configure the tween before frames run; tests that need it later keep its id.
    Engine::Tween& Count(double to, double seconds) {
        return runner.To<double>([this] { return value; }, [this](const double& v) { value = v; }, to,
                                 seconds);
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    // Declared after the application it refers to, so it is destroyed first.
    Engine::TweenRunner runner{app};
    double value = 0;
    std::vector<std::string> log;
};

} // namespace

TEST_F(Tweens, ATweenEasesToItsTargetThenCompletesOnce) {
    auto& object = Engine::SceneObject::Create("Box");
    int completions = 0;
    runner.MoveLocal(object.GetTransform(), {4, 0, 0}, 1).SetEase(Engine::Ease::InQuad).OnComplete([&] {
        ++completions;
    });
    // Half a second into a one-second quadratic ease gives 0.5 * 0.5 = 0.25 of the way, which is x
    // = 1 of 4.
    Frames(2);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 1, 1e-5f) << "a quarter of the way at half time";
    // Runs one frame beyond the end, so a second completion would be counted. The final position
    // is compared exactly, since the tween must end on its target and not merely near it.
    Frames(3);
    EXPECT_EQ(object.GetTransform().LocalPosition().x, 4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(Tweens, DelayLoopsAndYoyoShapeTheTimeLine) {
    Engine::Tween& tween =
        Count(1, 0.5).SetEase(Engine::Ease::Linear).SetDelay(0.5).SetLoops(2, Engine::LoopType::Yoyo);
    // The delay of 0.5 is counted once, before two loops of 0.5 each.
    EXPECT_DOUBLE_EQ(tween.TotalDuration(), 1.5);
    const Engine::TweenId id = tween.Id();
    std::vector<double> seen;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        seen.push_back(value);
    }
    // The first two frames use up the delay. The next two climb to 0.5 and 1, and the yoyo loop
    // then runs back through 0.5 to 0.
    EXPECT_EQ(seen, (std::vector<double>{0, 0, 0.5, 1, 0.5, 0}));
    EXPECT_FALSE(runner.IsActive(id));
}

TEST_F(Tweens, UnscaledTweensRunWhileTimeStandsStill) {
    app.SetTimeScale(0);
    Count(1, 1).SetEase(Engine::Ease::Linear);
    double unscaled = 0;
    runner.To<double>([&] { return unscaled; }, [&](const double& v) { unscaled = v; }, 1, 1)
        .SetEase(Engine::Ease::Linear)
        .SetUnscaled(true);
    // Half a second of real frame time at a time scale of zero moves only the unscaled tween.
    Frames(2);
    EXPECT_EQ(value, 0);
    EXPECT_DOUBLE_EQ(unscaled, 0.5);
}

TEST_F(Tweens, KillingStopsOrCompletesAndADeadOwnerEndsItQuietly) {
    int completions = 0;
    const Engine::TweenId stopped = Count(1, 1).SetEase(Engine::Ease::Linear).Id();
    Frames(1);
    // A plain kill leaves the value where the last frame put it, at 0.25.
    runner.Kill(stopped);
    Frames(1);
    EXPECT_DOUBLE_EQ(value, 0.25);
    double other = 0;
    const Engine::TweenId finished =
        runner.To<double>([&] { return other; }, [&](const double& v) { other = v; }, 3, 1)
            .OnComplete([&] { ++completions; })
            .Id();
    // With true, the target value is set and the completion callback is called at once, without a
    // frame in between.
    runner.Kill(finished, true);
    EXPECT_EQ(other, 3);
    EXPECT_EQ(completions, 1);

    auto& object = Engine::SceneObject::Create("Gone");
    runner.Scale(object.GetTransform(), {2, 2, 2}, 1);
    // The tween is still running on this object's transform. It must be dropped without raising an
    // error when the next frames come.
    app.DestroyImmediate(object);
    Frames(2);
    EXPECT_TRUE(app.Errors().empty());
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(Tweens, ASequencePlaysAppendedJoinedAndInsertedPartsInTimeOrder) {
    double second = 0;
    // The text is captured by value, because the callback runs long after this helper has
    // returned.
    auto note = [this](std::string text) { return [this, text] { log.push_back(text); }; };
    Engine::Sequence& sequence = runner.CreateSequence();
    // The first tween fills 0 to 0.5. The joined one starts with it and lasts until 1, which moves
    // the end of the sequence there, so the next callback falls at 1 and the interval stretches
    // the end to 1.25.
    sequence.Append(Count(1, 0.5).SetEase(Engine::Ease::Linear).OnComplete(note("first")))
        .Join(runner.To<double>([&] { return second; }, [&](const double& v) { second = v; }, 2, 1)
                  .SetEase(Engine::Ease::Linear)
                  .OnComplete(note("joined")))
        .AppendCallback(note("call at 1"))
        .AppendInterval(0.25)
        .InsertCallback(0.25, note("call at 0.25"))
        .AppendCallback(note("call at 1.25"))
        .OnComplete(note("done"));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.25);
    Frames(1);
    EXPECT_DOUBLE_EQ(value, 0.5);
    EXPECT_DOUBLE_EQ(second, 0.5);
    // Six frames in all reach 1.5 s, past the end. At 1 s the joined tween's completion comes
    // before the callback placed at the same time.
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"call at 0.25", "first", "joined", "call at 1", "call at 1.25",
                                             "done"}));
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(Tweens, OnlyAFreshTweenOfTheSameRunnerJoinsASequence) {
    Engine::Tween& started = Count(1, 1);
    // One frame is enough to make the tween count as started, after which a sequence refuses it.
    Frames(1);
    Engine::Sequence& sequence = runner.CreateSequence();
    EXPECT_THROW(sequence.Append(started), Engine::InvalidOperationError);
    // A tween that loops without end has no finite length to place on a timeline.
    EXPECT_THROW(sequence.Append(Count(1, 1).SetLoops(-1)), Engine::ArgumentError);
    // Sharing the application is not enough; the part must come from the sequence's own runner.
    Engine::TweenRunner other{app};
    EXPECT_THROW(sequence.Append(other.CreateSequence()), Engine::InvalidOperationError);
}
