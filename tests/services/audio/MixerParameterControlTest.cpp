/*
 * Tests timed fades of mixer parameters at two levels. ParameterTransition is stepped alone
 * through a table of cases, then MixerParameterControl runs transitions by parameter name on the
 * mixer asset from the fixture's content. Where a test passes steps of 0.1 seconds by hand, a rate
 * of 100 moves a value by 10 per update.
 */
#include "services/audio/MixerParameterControl.h"

#include "AudioTestApp.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/content/Resources.h"

using namespace Torvane::AudioManagement;
using AudioTest::AudioAppTest;
using Torvane::AudioClipProperties;

namespace {

class MixerParameterControlTest : public AudioAppTest {
protected:
    // Member initialisers run after the base constructor, which has written the mixer file and set
    // the content folder. The control has to be declared after this reference, which it takes.
    Engine::AudioMixerAsset& mixer = *app.GetResources().Load<Engine::AudioMixerAsset>("mixers/MasterMixer");
    MixerParameterControl control{mixer};
    int completions = 0;
    std::function<void()> Count() {
        return [this] { ++completions; };
    }
};

struct TransitionCase {
    const char* name;
    float start, target, rate;
    int steps;      // of 0.1 s
    float expected; // value after the steps
    bool finished;  // the last step answered Finished
};

class ParameterTransitionSteps : public testing::TestWithParam<TransitionCase> {};

} // namespace

TEST_P(ParameterTransitionSteps, MovesAtItsRateNeverPastTheTarget) {
    const TransitionCase& c = GetParam();
    int completed = 0;
    ParameterTransition transition(c.start, c.target, c.rate, [&] { ++completed; });
    // Each step overwrites the answer, so the check below sees the last one only.
    Torvane::UpdateState state = Torvane::UpdateState::Updating;
    for (int i = 0; i < c.steps; ++i)
        state = transition.Update(0.1f);
    EXPECT_FLOAT_EQ(transition.CurrentValue(), c.expected);
    EXPECT_EQ(state == Torvane::UpdateState::Finished, c.finished);
    EXPECT_EQ(completed, c.finished ? 1 : 0);
}

// Down moves 3 times 10 from 0 to -30 and is still under way. Up covers its whole 80 in 8 steps,
// so the last one finishes. At rate zero a transition finishes only if it starts on its target.
INSTANTIATE_TEST_SUITE_P(Audio, ParameterTransitionSteps,
                         testing::Values(TransitionCase{"Down", 0, -80, 100, 3, -30, false},
                                         TransitionCase{"Up", -80, 0, 100, 8, 0, true},
                                         TransitionCase{"RateZeroNeverMoves", 0, -10, 0, 50, 0, false},
                                         TransitionCase{"RateZeroOnTarget", -10, -10, 0, 1, -10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MixerParameterControlTest, ASecondTransitionOrADirectSetDropsTheFirstWithoutItsCompletion) {
    control.TransitionParameterFloat("MasterSfxVolume", -80, 100, Count());
    control.TransitionParameterFloat("MasterSfxVolume", -10, 100, {});
    for (int i = 0; i < 20; ++i)
        control.Update(0.1f);
    EXPECT_EQ(control.GetParameterValue("MasterSfxVolume"), -10.0f);

    control.TransitionParameterFloat("MasterMusicVolume", -80, 100, Count());
    control.Update(0.1f);
    // The fade has moved by one step here. The direct set has to end it, or the next update would
    // pull the value away from -3.
    control.SetParameterValue("MasterMusicVolume", -3);
    control.Update(0.1f);
    EXPECT_EQ(control.GetParameterValue("MasterMusicVolume"), -3.0f);
    EXPECT_FALSE(control.IsTransitioning("MasterMusicVolume"));
    EXPECT_EQ(completions, 0);
}

TEST_F(MixerParameterControlTest, ATransitionStartedByACompletionOnTheSameParameterRuns) {
    // Rate 1000 allows a move of 100 in one update, so this fade of 20 ends in the first one. Its
    // completion then starts a new fade on the very name whose fade is just ending.
    control.TransitionParameterFloat("ThemeVolume", -20, 1000, [this] {
        ++completions;
        control.TransitionParameterFloat("ThemeVolume", -40, 100, Count());
    });
    control.Update(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(control.GetParameterValue("ThemeVolume"), -20.0f); // the finished fade's last value
    ASSERT_TRUE(control.IsTransitioning("ThemeVolume"));
    // The new fade has 20 to go at 10 per update; the spare updates show that its completion is
    // not repeated.
    for (int i = 0; i < 5; ++i)
        control.Update(0.1f);
    EXPECT_EQ(control.GetParameterValue("ThemeVolume"), -40.0f);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(control.IsTransitioning("ThemeVolume"));
}

TEST_F(MixerParameterControlTest, FadesRunOnScaledTimeAndStopWhereTheyAre) {
    control.TransitionParameterFloat("ThemeVolume", -80, 60, {});
    app.SetTimeScale(0);
    Frames(5);
    EXPECT_EQ(control.GetParameterValue("ThemeVolume"), 0.0f);
    app.SetTimeScale(1);
    Frame();
    // Without an argument the step is the application's scaled frame time: 1/60 of a second at
    // rate 60 moves the value by 1.
    control.Update();
    EXPECT_FLOAT_EQ(control.GetParameterValue("ThemeVolume"), -1.0f);
    control.StopOverridingAll();
    // A fade still held would reach -2 with this update.
    control.Update();
    EXPECT_FLOAT_EQ(control.GetParameterValue("ThemeVolume"), -1.0f);
}

TEST_F(MixerParameterControlTest, AnUnexposedParameterNamesItselfAndTheMixer) {
    try {
        (void)control.GetParameterValue("Pitch");
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(),
                     "Trying to get float from parameter: 'Pitch' on mixer: 'MasterMixer' but the "
                     "parameter doesn't exist / isn't exposed");
    }
    EXPECT_THROW(control.SetParameterValue("Pitch", 1), Engine::ArgumentError);
}
