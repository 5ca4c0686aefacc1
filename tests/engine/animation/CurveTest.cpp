/*
 * Checks animation curves and easing functions against values worked out by hand. Curves are built
 * in code or parsed from YAML text through a small helper, then evaluated at chosen times,
 * including times outside their keys. The tables pair an input with its expected result, and a
 * label or number is printed on failure.
 */
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Easing.h"
#include "engine/base/Errors.h"
#include "engine/content/YamlReader.h"
#include "engine/types/TypeInfo.h"

#include <gtest/gtest.h>

namespace {

// Reading a value requires a context for resolving references. The curve texts here contain none,
// so a null answer is enough.
class NoReferences final : public Engine::ReadContext {
public:
    Engine::Object* ResolveReference(const Engine::Content::Node&, const Engine::TypeInfo&) override {
        return nullptr;
    }
};

Engine::AnimationCurve Read(const std::string& text) {
    NoReferences context;
    Engine::AnimationCurve curve;
    Engine::ReadValue(curve, Engine::Content::YamlReader::Parse(text), context);
    return curve;
}

} // namespace

TEST(AnimationCurve, EvaluatesPresetsWrapsAndSlopes) {
    using Engine::AnimationCurve;
    using Engine::WrapMode;
    // The line climbs from 0 to 4 over two seconds, so within the keys the value is twice the
    // time. That makes the wrapped results below easy to follow.
    AnimationCurve loop = AnimationCurve::Linear(0, 0, 2, 4);
    loop.SetPostWrap(WrapMode::Loop);
    AnimationCurve pingPong = AnimationCurve::Linear(0, 0, 2, 4);
    pingPong.SetPostWrap(WrapMode::PingPong);
    pingPong.SetPreWrap(WrapMode::PingPong);
    // A key is time, value, arriving slope and leaving slope, in that order.
    AnimationCurve steps({{0, 1, 0, 0}, {1, 5, 0, 0}, {2, 3, 0, 0}});
    steps.SetTangents(Engine::TangentMode::Constant);
    // Leaving the first key at a slope of 2 and arriving level: the cubic bulges above the straight line.
    const AnimationCurve hermite({{0, 0, 0, 2}, {1, 1, 0, 0}});
    AnimationCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 2, 0, 0}});
    smooth.SetTangents(Engine::TangentMode::Smooth);
    struct Case {
        const char* what;
        // Held by reference, so every curve in the table must be a named object that outlives it.
        const AnimationCurve& curve;
        float time;
        float expected;
    };
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 10);
    const AnimationCurve constant = AnimationCurve::Constant(0, 1, 7);
    // Loop at 2.5 folds to 0.5 and gives 1; ping-pong at 3 reflects to 1 and gives 2. The ease at
    // 0.25 is 10 * (3 * 0.0625 - 2 * 0.015625) = 1.5625. The smooth curve has slope 0 at its first
    // key and 1 at the middle one, so at 0.1 it gives 0.028 - 0.009 = 0.019.
    const Case cases[] = {
        {"linear midway", linear, 1, 2},
        {"linear clamps before", linear, -1, 0},
        {"linear clamps after", linear, 5, 4},
        {"ease in-out midway", ease, 0.5f, 5},
        {"ease in-out is slow at the start", ease, 0.25f, 1.5625f},
        {"constant", constant, 0.3f, 7},
        {"loop wraps after the end", loop, 2.5f, 1},
        {"loop at a whole lap is the start", loop, 4, 0},
        {"ping-pong comes back", pingPong, 3, 2},
        {"ping-pong before the start", pingPong, -0.5f, 1},
        {"steps hold the earlier key", steps, 0.99f, 1},
        {"steps change on the key", steps, 1, 5},
        {"hermite uses the slopes", hermite, 0.5f, 0.75f},
        {"smooth passes through the keys", smooth, 1, 1},
        {"smooth is level at the ends", smooth, 0.1f, 0.019f},
    };
    for (const Case& each : cases)
        EXPECT_NEAR(each.curve.Evaluate(each.time), each.expected, 1e-4f) << each.what;
    // A curve without keys evaluates to zero, and one with a single key gives that key's value
    // even before its time.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    EXPECT_EQ(AnimationCurve({{1, 9, 0, 0}}).Evaluate(0), 9.0f);
}

TEST(AnimationCurve, AddingAKeyAtAnExistingTimeReplacesIt) {
    // The keys are passed out of order on purpose: the curve keeps them sorted by time, so index 0
    // below is the key at time 0.
    Engine::AnimationCurve curve({{1, 1, 0, 0}, {0, 0, 0, 0}});
    curve.AddKey({1, 3, 0, 0});
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[1].value, 3.0f);
}

TEST(AnimationCurve, ReadsPresetsKeysAndWrapsFromContent) {
    EXPECT_NEAR(Read("linear").Evaluate(0.25f), 0.25f, 1e-6f);
    EXPECT_NEAR(Read("easeInOut").Evaluate(0.5f), 0.5f, 1e-6f);
    const Engine::AnimationCurve mapped = Read("keys: {0: 0, 2: 4}\ntangents: linear\nwrap: loop\n");
    // Time 3 wraps to 1 on a curve two seconds long, halfway from 0 to 4.
    EXPECT_NEAR(mapped.Evaluate(3), 2, 1e-5f);
    const Engine::AnimationCurve listed = Read("keys: [[0, 0, 0, 2], [1, 1, 0, 0]]\n");
    EXPECT_NEAR(listed.Evaluate(0.5f), 0.75f, 1e-5f) << "written slopes are kept";
    // In turn: a word that is no preset, a key time that is no number, a listed key without a
    // value, and an unknown entry beside valid keys.
    for (const char* broken : {"wobbly", "keys: {soon: 1}", "keys: [[0]]", "keys: {0: 1}\nshape: round"})
        EXPECT_THROW(Read(broken), Engine::FormatError) << broken;
}

TEST(Easing, EveryEaseRunsFromZeroToOne) {
    // Walks the enum by number, so it relies on consecutive values from 0 and on InOutBounce being
    // the last. An ease added after it would not be covered.
    for (int i = 0; i <= static_cast<int>(Engine::Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Engine::Ease>(i);
        EXPECT_NEAR(Engine::Evaluate(ease, 0), 0, 1e-5f) << i;
        EXPECT_NEAR(Engine::Evaluate(ease, 1), 1, 1e-5f) << i;
    }
    using Engine::Ease;
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The last two cases lie outside 0 to 1 and show that the input is clamped: 2 acts as 1 and -1
    // as 0.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InCubic, 2.0f, 1.0f},        {Ease::OutQuart, -1.0f, 0.0f},
    };
    for (const Case& each : cases)
        EXPECT_NEAR(Engine::Evaluate(each.ease, each.t), each.expected, 1e-5f) << static_cast<int>(each.ease);
    // Only the ends are fixed at 0 and 1; these eases leave that range in between, so callers
    // cannot assume a bounded result.
    EXPECT_LT(Engine::Evaluate(Ease::InBack, 0.3f), 0.0f) << "backs off before going";
    EXPECT_GT(Engine::Evaluate(Ease::OutElastic, 0.2f), 1.0f) << "overshoots";
}
