// The battle dialog's animator as the war screen drives it: the battle waits for each of its states
// to play to its end, so a state the dialog cannot leave holds the whole war.

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/Resources.h"

#include <gtest/gtest.h>

namespace {

class BattleDialogAnimation : public ::testing::Test {
protected:
    BattleDialogAnimation() {
        app.UseContent(std::filesystem::path(VANTREL_SOURCE_DIR) / "content");
        auto* controller = app.GetResources().Load<Engine::AnimatorController>("animations/war/BattleDialog");
        EXPECT_NE(controller, nullptr);
        animator.SetController(controller);
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            app.RunFrame(1.0 / 30);
    }
    [[nodiscard]] std::string State() const { return animator.GetCurrentStateInfo(0).name; }
    [[nodiscard]] double Time() const { return animator.GetCurrentStateInfo(0).normalisedTime; }
    // A duel as the screen asks for it: the aircraft shown, then who won.
    void Duel(const char* result) {
        animator.SetBool("Plane", true);
        animator.SetTrigger(result);
        Frames(1);
    }
    // An arrival as the screen opens it over whatever the dialog shows.
    void Arrival() {
        animator.SetBool("Plane", false);
        animator.SetBool("Battle", true);
        animator.SetBool("Travelling", false);
        Frames(1);
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::SceneObject& object = Engine::SceneObject::Create("BattleDialog");
    Engine::Animator& animator = object.AddComponent<Engine::Animator>();
};

TEST_F(BattleDialogAnimation, AFlightLandingOverARackupSquaresUpAtOnce) {
    Arrival();
    ASSERT_EQ(State(), "FaceOff");
    Duel("Win");
    animator.SetTrigger("BattleWon");
    animator.SetBool("Battle", false);
    Frames(60);
    ASSERT_EQ(State(), "BattleWon");
    ASSERT_GE(Time(), 1.0) << "the rackup holds its last pose";

    Arrival();
    EXPECT_EQ(State(), "FaceOff");
    Frames(30);
    EXPECT_GE(Time(), 1.0) << "the face-off plays to its end, so the next battle can begin";
}

TEST_F(BattleDialogAnimation, ADuelPlaysToItsEndAndAFaceOffIsNotRestarted) {
    Arrival();
    Frames(10);
    const double played = Time();
    animator.SetBool("Battle", true);
    Frames(1);
    EXPECT_EQ(State(), "FaceOff");
    EXPECT_GT(Time(), played) << "asked again, the face-off goes on";

    for (const char* result : {"Win", "Lose"}) {
        Duel(result);
        const std::string duel = State();
        EXPECT_NE(duel, "FaceOff") << result;
        Frames(60);
        EXPECT_EQ(State(), duel) << result << ": the duel holds until the next is asked for";
        EXPECT_GE(Time(), 1.0) << result;
    }
}

} // namespace
