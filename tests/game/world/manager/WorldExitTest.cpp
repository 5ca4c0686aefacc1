/*
 * Checks how characters who leave the world are given an exit. Exits are sorted with the highest
 * priority first, and a leaver goes through its list until one exit's Add accepts it. TestExit
 * lets a test set the priority and open or close the exit at will, which also decides whether it
 * lets go of a leaver when exits are chosen again.
 */
#include "../WorldFixture.h"
#include "engine/types/Register.h"
#include "game/world/manager/WorldExitController.h"

#include <memory>

namespace {

/// An exit of a given priority that takes everyone when it is open.
class TestExit : public Game::WorldExitController {
    VANTREL_TYPE(TestExit, Game::WorldExitController)
public:
    int priority = 0;
    bool open = true;
    [[nodiscard]] int Priority() const override { return priority; }
    bool Add(Game::Character&) override { return open; }
    // True means that the exit lets go, which it does only while closed; an open one keeps its
    // leaver.
    bool Remove(Game::Character&) override { return !open; }
    void Reset() override {}
    void OnUpgradeLevelChanged(Template::IdleUpgrade, int) override {}
    void OnAreaUpgradeLevelChanged(Template::IdleUpgrade, const std::string&, int) override {}
    void OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem&, int) override {}
};

using GameTests::WorldFixture;
using ExitTest = WorldFixture;

TestExit& Exit(int priority, bool open = true) {
    TestExit& exit = Engine::SceneObject::Create("Exit").AddComponent<TestExit>();
    exit.priority = priority;
    exit.open = open;
    return exit;
}

TEST_F(ExitTest, ExitsSortHighestPriorityFirstAndAMissingOneComparesBelow) {
    TestExit& passout = Exit(1);
    TestExit& hangar = Exit(4);
    TestExit& airfield = Exit(3);
    // Priorities go in as 1, 4, 3 and must come out as 4, 3, 1, so no element keeps its place.
    std::vector<Game::WorldExitController*> exits{&passout, &hangar, &airfield};
    Game::WorldExitController::SortByPriority(exits);
    EXPECT_EQ(exits, (std::vector<Game::WorldExitController*>{&hangar, &airfield, &passout}));
    // -1 places this exit before the other. A null counts as lower, and two different exits of
    // equal priority compare as 0.
    EXPECT_EQ(hangar.CompareTo(nullptr), -1);
    EXPECT_EQ(hangar.CompareTo(&Exit(4)), 0);
    EXPECT_FALSE(hangar.Enabled()) << "a controller does nothing before it is set up";
}

TEST_F(ExitTest, ALeaverTakesTheFirstExitThatAcceptsAndChoosesAgainWhenReleased) {
    TestExit& closed = Exit(4, false);
    TestExit& open = Exit(3);
    Game::PassoutController& passout =
        Engine::SceneObject::Create("Passout").AddComponent<Game::PassoutController>();
    // Already in order of priority: the closed exit comes first and refuses, so the leaver has to
    // go on to the second.
    std::vector<Game::WorldExitController*> exits{&closed, &open, &passout};
    Game::Character& leaver = Walker({0, 0, 0});
    leaver.SetWorldExitControllers(&exits);
    leaver.JoinWorldExit();
    EXPECT_EQ(leaver.CurrentState(), Game::Character::State::ExitingWorld);
    EXPECT_EQ(leaver.TargetExit(), &open);

    open.open = false; // it lets go, and nobody else takes the leaver now
    // The call names no leaver. The second exit now answers true to Remove and false to Add, and
    // the other two refuse as well, so no target is left.
    Game::Character::RecalculateExit();
    EXPECT_EQ(leaver.TargetExit(), nullptr);

    std::vector<Game::WorldExitController*> onlyPassout{&passout};
    // With the pass-out exit alone in the list, the refusal can only be its own.
    leaver.SetWorldExitControllers(&onlyPassout);
    leaver.JoinWorldExit();
    EXPECT_EQ(leaver.TargetExit(), nullptr) << "a pass-out exit takes nobody";
}

} // namespace

VANTREL_REGISTER(TestExit)
