/*
 * Checks which prestige looks and ground forms are switched on for a number of prestiges, and how
 * prestige states and bonuses turn into text. The looks need a scene, so a fixture builds three of
 * each under one root and sums up their active flags in a short string to compare. The state and
 * text tests call plain functions and need no application.
 */
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "game/prestige/MetaDataStorageIdlePrestigeModifier.h"
#include "game/prestige/PrestigeBaseController.h"
#include "game/prestige/PrestigeMenu.h"

#include <gtest/gtest.h>

namespace {

class PrestigeLooks : public ::testing::Test {
protected:
    PrestigeLooks() {
        Engine::SceneObject& root = Engine::SceneObject::Create("Looks");
        looks = &root.AddComponent<Game::PrestigeBaseController>();
        Game::PrestigeBaseController::PrestigeLevel level;
        for (int i = 0; i < 3; ++i) {
            level.prestigeObjects.emplace_back(&Child(root, "Look"));
            Game::PrestigeBaseController::GroundObject ground;
            ground.firstGround = Engine::Ref<Engine::Transform>(&Child(root, "First"));
            ground.secondGround = Engine::Ref<Engine::Transform>(&Child(root, "Second"));
            looks->prestigleLevelGround.groundObjects.push_back(ground);
        }
        // The level is stored after the loop, once it holds all three looks; the grounds go
        // straight into the controller, so index i pairs a look with its ground.
        looks->prestigeLevels.push_back(level);
    }

    static Engine::Transform& Child(Engine::SceneObject& root, const char* name) {
        Engine::SceneObject& made = Engine::SceneObject::Create(name);
        made.GetTransform().SetParent(&root.GetTransform(), false);
        return made.GetTransform();
    }

    /// What shows: "L" for the look, "1" or "2" for the ground's form, "-" for nothing, per index.
    std::string Shown() const {
        std::string out;
        const auto& grounds = looks->prestigleLevelGround.groundObjects;
        for (std::size_t i = 0; i < grounds.size(); ++i) {
            const bool look = looks->prestigeLevels[0].prestigeObjects[i]->GetSceneObject().ActiveSelf();
            const bool first = grounds[i].firstGround->GetSceneObject().ActiveSelf();
            const bool second = grounds[i].secondGround->GetSceneObject().ActiveSelf();
            // Each index adds three characters, the blank included, so the expected strings end in
            // a blank too.
            out += std::string(look ? "L" : "-") + (first ? "1" : second ? "2" : "-") + " ";
        }
        return out;
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Game::PrestigeBaseController* looks = nullptr;
};

TEST_F(PrestigeLooks, OneLookAndOneGroundShowForTheCountAndTheLastStaysPastTheList) {
    struct Case {
        int prestiges;
        bool laterHangars;
        const char* shown;
    };
    // The count picks the index and the flag picks the ground's form: 1 with later hangars gives
    // the second look on ground form 2. A count of 7 stops at index 2, and -1 shows nothing.
    for (const Case& each :
         {Case{0, false, "L1 -- -- "}, Case{1, false, "-- L1 -- "}, Case{1, true, "-- L2 -- "},
          Case{2, true, "-- -- L2 "}, Case{7, false, "-- -- L1 "}, Case{-1, false, "-- -- -- "}}) {
        looks->SetPrestigeLevel(each.prestiges, each.laterHangars);
        EXPECT_EQ(Shown(), each.shown) << each.prestiges << " prestiges, later hangars " << each.laterHangars;
    }
}

TEST(PrestigeState, ReadsBackByNameInAnyCaseAndRefusesOtherNames) {
    EXPECT_EQ(Game::ParsePrestigeState("after_1st"), Game::PrestigeState::after_1st);
    EXPECT_EQ(Game::ParsePrestigeState("ON_1ST"), Game::PrestigeState::on_1st);
    EXPECT_EQ(Game::ParsePrestigeState("after_2nd"), std::nullopt);
    EXPECT_EQ(Game::ParsePrestigeState(""), std::nullopt);
    EXPECT_EQ(Game::Name(Game::PrestigeState::after_1st), "after_1st");
}

TEST(PrestigeTexts, TheBonusShowsAsWholePercent) {
    EXPECT_EQ(Game::PrestigeMenu::RewardText("<sprite=coin>", 1.0), "<sprite=coin>+0%");
    // The multiplier less 1 is the bonus: 1.356 gives 35.6 percent, which rounds to 36 rather than
    // being cut to 35.
    EXPECT_EQ(Game::PrestigeMenu::RewardText("", 1.356), "+36%");
    EXPECT_EQ(Game::PrestigeToast::BonusPercent(1.5), 50);
    EXPECT_EQ(Game::PrestigeToast::BonusPercent(1.0), 0);
    EXPECT_EQ(Game::PrestigeToast::BonusPercent(2.25), 125);
}

} // namespace
