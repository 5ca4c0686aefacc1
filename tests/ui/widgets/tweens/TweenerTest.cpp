/*
 * Checks how tweens move through delay, forward run, reverse run and rest, which events they raise
 * on the way, and what value they write on each frame. A test sets up a tween, calls Play, steps
 * quarter-second frames and compares the values with a list worked out by hand. One frame is
 * always spent on the delay, even a delay of 0, so many tests step once before they start to
 * compare. Event counters are attached after Play and so miss the start it raises.
 */
#include "engine/math/Mathf.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/graphics/UiImage.h"
#include "ui/widgets/tweens/TweenKinds.h"

#include <vector>

namespace Torvane::Ui {

namespace {

using Engine::AnimationCurve;
using Mode = Tweener::PlayMode;
using State = Tweener::State;

/// Counts every event of a tween.
struct Heard {
    // The last two count separate events of the tween, OnFinished and onFinished, whose names
    // differ only in the first letter.
    int started = 0, loops = 0, turns = 0, finished = 0, authoredFinished = 0;

    // The callbacks keep `this`, so the counter must stay where it is and must still exist
    // whenever the tween raises an event.
    explicit Heard(Tweener& tween) {
        tween.OnStarted.Subscribe([this] { ++started; });
        tween.OnLoop.Subscribe([this] { ++loops; });
        tween.OnChangeDirection.Subscribe([this] { ++turns; });
        tween.OnFinished.Subscribe([this] { ++finished; });
        tween.onFinished.Subscribe([this] { ++authoredFinished; });
    }
};

/// Frames of a quarter second, so that times add up exactly.
class Tweens : public Engine::Testing::UiFixture {
protected:
    void Quarter(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app.RunFrame(0.25);
    }

    /// A position tween along x from 0 to 100 in local space, linear, restarted with these settings.
    TweenPosition& Mover(Mode mode, float duration = 1, float delay = 0) {
        // The start position is left at its default, the origin, and the curve is linear, so x is
        // simply 100 times the factor. Play comes last so that the run begins with all of these
        // settings.
        auto& tween = Engine::SceneObject::Create("Mover").AddComponent<TweenPosition>();
        tween.SetLocalSpace(true);
        tween.SetEndPosition({100, 0, 0});
        tween.SetCurve(AnimationCurve::Linear(0, 0, 1, 1));
        tween.SetPlayMode(mode);
        tween.SetDuration(duration);
        tween.SetDelay(delay);
        tween.Play();
        return tween;
    }

    static float X(const Tweener& tween) { return tween.GetSceneObject().GetTransform().LocalPosition().x; }
};

} // namespace

TEST_F(Tweens, OnceWaitsItsDelayReachesTheEndAndKeepsShowingIt) {
    TweenPosition& tween = Mover(Mode::Once, 1, 0.5f);
    Heard heard(tween);
    std::vector<float> xs;
    // Two frames use up the delay of 0.5 s, then each frame adds 25 until the run ends on the
    // sixth.
    for (int i = 0; i < 8; ++i) {
        Quarter();
        xs.push_back(X(tween));
    }
    EXPECT_EQ(xs, (std::vector<float>{0, 0, 25, 50, 75, 100, 100, 100}))
        << "start value until 0.5 s, end at 1.5 s";
    EXPECT_EQ(tween.RawFactor(), 1);
    EXPECT_EQ(tween.GetState(), State::Off);
    EXPECT_EQ(heard.finished, 1);
    EXPECT_EQ(heard.authoredFinished, 1);
    // Moved away by hand although the tween is already Off: the next frame has to bring it back to
    // 100.
    tween.GetSceneObject().GetTransform().SetLocalPosition({7, 0, 0});
    Quarter();
    EXPECT_EQ(X(tween), 100) << "the end value is written every frame";
}

TEST_F(Tweens, LoopRaisesOnLoopAtEachWrapAndSnapsBack) {
    TweenPosition& tween = Mover(Mode::Loop);
    Heard heard(tween);
    Quarter(); // the delay of 0 passes
    std::vector<float> xs;
    // Four frames make one round. The fourth shows 0 and not 100, as the wrap happens before the
    // value is written, so eight frames give two wraps.
    for (int i = 0; i < 8; ++i) {
        Quarter();
        xs.push_back(X(tween));
    }
    EXPECT_EQ(xs, (std::vector<float>{25, 50, 75, 0, 25, 50, 75, 0}));
    EXPECT_EQ(heard.loops, 2);
    EXPECT_EQ(heard.finished, 0);
}

TEST_F(Tweens, PingPongRunsThereAndBack) {
    struct Case {
        Mode mode;
        std::vector<float> xs;
        int turns;
        int finished;
        State state;
    };
    // At 0.5 s one way, a frame covers 50. The single round trip turns once, at 100, and finishes
    // at 0. The endless one turns at 100, at 0 and at 100 again within six frames, which leaves it
    // in reverse.
    const Case cases[] = {
        {Mode::PingPongOnce, {50, 100, 50, 0, 0, 0}, 1, 1, State::Off},
        {Mode::PingPongLoop, {50, 100, 50, 0, 50, 100}, 3, 0, State::Reverse},
    };
    for (const Case& c : cases) {
        TweenPosition& tween = Mover(c.mode, 0.5f);
        Heard heard(tween);
        Quarter();
        std::vector<float> xs;
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            Quarter();
            xs.push_back(X(tween));
        }
        EXPECT_EQ(xs, c.xs) << static_cast<int>(c.mode);
        EXPECT_EQ(heard.turns, c.turns);
        EXPECT_EQ(heard.finished, c.finished) << "a reverse run that ends raises the finish once";
        EXPECT_EQ(tween.GetState(), c.state);
        // The tween goes while its counter still exists, and the next case starts without it.
        Engine::Application::Current().DestroyImmediate(tween.GetSceneObject());
    }
}

TEST_F(Tweens, AReversedOnceOrLoopRunEndsAtTheStartOnce) {
    for (Mode mode : {Mode::Once, Mode::Loop}) {
        TweenPosition& tween = Mover(mode);
        Heard heard(tween);
        Quarter(3); // delay, then half way
        ASSERT_EQ(X(tween), 50);
        // Called at x = 50, yet the run does not go on from there: it starts over at factor 1 and
        // takes the full second back.
        tween.PlayReverse();
        EXPECT_EQ(heard.started, 1) << "Play came before the counter; PlayReverse raised it";
        // This frame shows the reverse run's starting point, factor 1, so the list below begins at
        // 75.
        Quarter(); // no delay to wait out
        std::vector<float> xs;
        for (int i = 0; i < 6; ++i) {
            Quarter();
            xs.push_back(X(tween));
        }
        // In Loop mode too the reverse run stops at 0 instead of wrapping round.
        EXPECT_EQ(xs, (std::vector<float>{75, 50, 25, 0, 0, 0})) << "a whole reverse run from factor 1";
        EXPECT_EQ(tween.RawFactor(), 0);
        EXPECT_EQ(tween.GetState(), State::Off);
        EXPECT_EQ(heard.finished, 1) << "not once a frame";
        Engine::Application::Current().DestroyImmediate(tween.GetSceneObject());
    }
}

TEST_F(Tweens, ZeroDurationJumps) {
    // With no duration there is no share of time to work out; the first frame after the delay
    // counts as the whole run.
    TweenPosition& once = Mover(Mode::Once, 0);
    Heard heard(once);
    Quarter(); // delay
    EXPECT_EQ(X(once), 0);
    Quarter();
    EXPECT_EQ(X(once), 100) << "ends on its first frame";
    EXPECT_EQ(heard.finished, 1);

    TweenPosition& loop = Mover(Mode::PingPongLoop, 0);
    // The second frame reaches the end and turns in one go, so the tween is in reverse before it
    // has shown a reverse value.
    Quarter(2); // delay, then forward turns at once
    EXPECT_EQ(loop.GetState(), State::Reverse);
    Quarter();
    EXPECT_EQ(loop.RawFactor(), 1) << "reverse shows factor 1 on its first frame";
    EXPECT_EQ(loop.GetState(), State::Forward);
}

TEST_F(Tweens, AnOvershootingCurveDrivesColourPastTheEnd) {
    Engine::RectTransform& rect = AddRect("Glow");
    auto& image = rect.GetSceneObject().AddComponent<Engine::UiImage>();
    auto& tween = rect.GetSceneObject().AddComponent<TweenColor>();
    // Each key is time, value and the two tangents. The curve peaks at 1.5 half-way, with flat
    // tangents.
    tween.SetCurve(AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}}));
    tween.SetStartColor({1, 1, 1, 1});
    tween.SetEndColor({0, 0.5f, 0, 1});
    tween.Play();
    // One frame for the delay and two for the run reach the peak. Red becomes 1 + 1.5 x (0 - 1) =
    // -0.5 and green 1 + 1.5 x (0.5 - 1) = 0.25, which holds only if neither the factor nor the
    // colour is clamped.
    Quarter(3);
    EXPECT_FLOAT_EQ(image.GetColour().r, -0.5f);
    EXPECT_FLOAT_EQ(image.GetColour().g, 0.25f);
    EXPECT_FLOAT_EQ(image.GetColour().a, 1);
}

TEST_F(Tweens, WithoutPlayOnEnableItShowsTheStartAndWaitsForPlay) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Idle");
    // Inactive while it is set up, so that the tween is enabled only once play-on-enable is off
    // and its start scale is known.
    object.SetActive(false);
    auto& tween = object.AddComponent<TweenScale>();
    tween.SetPlayOnEnable(false);
    tween.SetStartScale(glm::vec3(2));
    tween.SetEndScale(glm::vec3(4));
    tween.SetCurve(AnimationCurve::Linear(0, 0, 1, 1));
    object.SetActive(true);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(2));
    Quarter(8);
    EXPECT_EQ(tween.GetState(), State::Off);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(2));
    tween.Play();
    Quarter(3);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(3));
}

TEST_F(Tweens, EachKindBlendsItsOwnProperty) {
    Engine::RectTransform& rect = AddRect("Panel", nullptr, {10, 10});
    Engine::SceneObject& object = rect.GetSceneObject();
    auto& size = object.AddComponent<TweenSizeDelta>();
    size.SetStartSize({100, 50});
    size.SetEndSize({300, 150});
    auto& move = object.AddComponent<TweenPosition>();
    move.SetAnchored(true);
    move.SetStartPosition({0, 0, 0});
    // An anchored position has two axes, so the 999 on z must have no effect.
    move.SetEndPosition({40, -80, 999});
    auto& turn = object.AddComponent<TweenRotate>();
    // The angles are blended, not the rotations: half of 540 is 270, more than half a turn.
    turn.SetEndEulers({0, 0, 540});
    for (Tweener* tween : std::vector<Tweener*>{&size, &move, &turn}) {
        tween->SetCurve(AnimationCurve::Linear(0, 0, 1, 1));
        tween->Play();
    }
    Quarter(3);
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(200, 100));
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(20, -40));
    const glm::quat expected = Engine::Mathf::Euler({0, 0, 270});
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(rect.LocalRotation(), expected)), 1, 1e-5f)
        << "270 degrees, not the short way";
}

TEST_F(Tweens, RandomStartJumpsIntoTheRunOnceTheDelayHasPassed) {
    // Mover has already started the tween, so it is played again below with the random start
    // switched on. The long run of 100 s makes a jump easy to tell from ordinary progress.
    TweenPosition& tween = Mover(Mode::Once, 100, 0.5f);
    tween.SetRandomStartFactor(true);
    tween.Play();
    Quarter(2);
    ASSERT_EQ(tween.GetState(), State::Forward);
    // Without the jump the time would be 0.25 now. The jump adds at most the whole duration, hence
    // the upper bound of 100 + 0.25.
    Quarter();
    EXPECT_GT(tween.Time(), 0.25f) << "almost surely not where it would be without the jump";
    EXPECT_LE(tween.Time(), 100.25f);
}

} // namespace Torvane::Ui
