// The rules the tutorial's content must keep so that a new player can never be stuck: every phase
// begins with a step without text, ids are lower case and have a text when they are not empty, a
// step that stops game time waits neither for a tap nor for time, no phase ends holding anything
// (the last step of the base gives back everything its first step took), and no step waits for what
// may be missed or cannot come.

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/CsvReader.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "game/tutorial/TutorialActions.h"
#include "game/tutorial/TutorialConditions.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialPhase.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

namespace TutorialTest {

using namespace Game::Tutorial;

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

template <typename T>
std::vector<T*> ActionsOf(const TutorialState& step) {
    std::vector<T*> found;
    for (const auto& action : step.actions)
        if (auto* each = dynamic_cast<T*>(action.Get()))
            found.push_back(each);
    return found;
}

std::filesystem::path ContentRoot() { return std::filesystem::path(VANTREL_SOURCE_DIR) / "content"; }

class TutorialContent : public ::testing::Test {
protected:
    TutorialContent() {
        app.UseContent(ContentRoot());
        const auto table = Engine::Content::CsvReader::Read(ContentRoot() / "texts/game/Ftue.csv");
        for (std::size_t row = 0; row < table.RowCount(); ++row)
            texts.insert(Lower(table.Cell(row, "Key").Text()));
    }
    ~TutorialContent() override {
        for (const auto& error : app.Errors())
            ADD_FAILURE() << error.where << ": " << error.message;
    }

    std::vector<TutorialPhase*> Phases() {
        Engine::SceneObject* root = app.GetResources().LoadTemplate("templates/tutorial/Tutorial");
        EXPECT_NE(root, nullptr);
        std::vector<TutorialPhase*> phases;
        if (root)
            root->GetComponents(phases);
        return phases;
    }

    std::vector<TutorialState*> Steps(const std::string& folder) {
        std::vector<TutorialState*> steps;
        for (Engine::Object* each : app.GetResources().LoadAll(folder, TutorialState::StaticType()))
            steps.push_back(static_cast<TutorialState*>(each));
        std::sort(steps.begin(), steps.end(), [](auto* a, auto* b) { return a->Name() < b->Name(); });
        return steps;
    }

    void CheckPhase(const std::string& name, const std::vector<TutorialState*>& steps) {
        ASSERT_FALSE(steps.empty()) << name;
        EXPECT_TRUE(steps.front()->id.empty()) << name << " begins with a step without text";
        for (TutorialState* step : steps) {
            const std::string& id = step->id;
            EXPECT_TRUE(std::none_of(id.begin(), id.end(), [](char c) { return std::isupper(c); })) << id;
            if (!id.empty()) {
                EXPECT_TRUE(texts.contains(id)) << id << " has no text";
            }
            bool stops = false, waits = false;
            for (const auto& action : step->actions) {
                ASSERT_NE(action.Get(), nullptr) << name << "/" << id;
                if (auto* pause = dynamic_cast<TutorialActionPauseGame*>(action.Get()))
                    stops = stops || pause->pauseGame;
            }
            for (const auto& condition : step->conditions) {
                ASSERT_NE(condition.Get(), nullptr) << name << "/" << id;
                waits = waits || dynamic_cast<TutorialConditionTap*>(condition.Get()) ||
                        dynamic_cast<TutorialConditionWait*>(condition.Get());
            }
            EXPECT_FALSE(stops && waits) << name << "/" << id;
            EXPECT_TRUE(ActionsOf<TutorialActionMarkPhaseComplete>(*step).empty())
                << name << "/" << id << ": a phase ends with its last step, which lets go of what it held";
        }
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    std::set<std::string> texts;
};

} // namespace

TEST_F(TutorialContent, EveryPhaseAndStepKeepsTheRules) {
    const std::vector<TutorialPhase*> phases = Phases();
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.front()->name, "Base");
    for (TutorialPhase* phase : phases) {
        std::vector<TutorialState*> steps;
        for (const auto& step : phase->states)
            steps.push_back(step.Get());
        CheckPhase(phase->name, steps);
    }
    CheckPhase("Airfield", Steps("tutorial/airfield"));
    CheckPhase("War_Onboarding", Steps("tutorial/war"));
}

// A phase's end undoes nothing by itself: what the base's first step holds, its last step lets go.
TEST_F(TutorialContent, TheBaseGivesBackWhatItHolds) {
    TutorialPhase* base = Phases().front();
    ASSERT_GE(base->states.size(), 2u);
    const TutorialState& first = *base->states.front();
    const TutorialState& last = *base->states.back();
    ASSERT_EQ(ActionsOf<TutorialActionShowUIButtons>(first).size(), 1u);
    EXPECT_FALSE(ActionsOf<TutorialActionShowUIButtons>(first)[0]->showUIButtons);
    ASSERT_EQ(ActionsOf<TutorialActionShowUIButtons>(last).size(), 1u);
    EXPECT_TRUE(ActionsOf<TutorialActionShowUIButtons>(last)[0]->showUIButtons);
    ASSERT_EQ(ActionsOf<TutorialActionEnableAircrew>(last).size(), 1u);
    EXPECT_TRUE(ActionsOf<TutorialActionEnableAircrew>(last)[0]->enableAircrew);
    ASSERT_EQ(ActionsOf<TutorialActionPauseEntrance>(last).size(), 1u);
    EXPECT_FALSE(ActionsOf<TutorialActionPauseEntrance>(last)[0]->pauseEntrance);
    EXPECT_EQ(ActionsOf<TutorialActionDisableUIBlocker>(last).size(), 1u);
}

namespace {

/// What a step's action holds (true) or lets go (false) of the player's game; nothing for an action
/// that does neither. The runner lets go of none of them when a phase ends.
std::optional<std::pair<std::string, bool>> Holds(TutorialAction& action) {
    using Held = std::pair<std::string, bool>;
    if (dynamic_cast<TutorialActionBlockUI*>(&action) || dynamic_cast<TutorialActionFocusOnButton*>(&action))
        return Held{"the screen mask", true};
    if (dynamic_cast<TutorialActionDisableUIBlocker*>(&action) ||
        dynamic_cast<TutorialActionResetUIArrow*>(&action))
        return Held{"the screen mask", false};
    if (auto* each = dynamic_cast<TutorialActionPauseEntrance*>(&action))
        return Held{"the entrance", each->pauseEntrance};
    if (auto* each = dynamic_cast<TutorialActionPauseTraining*>(&action))
        return Held{"training", each->pauseTraining};
    if (auto* each = dynamic_cast<TutorialActionPauseAgents*>(&action))
        return Held{"the walkers", each->pauseAgents};
    if (auto* each = dynamic_cast<TutorialActionPauseGame*>(&action))
        return Held{"game time", each->pauseGame};
    if (dynamic_cast<TutorialActionPauseBattle*>(&action))
        return Held{"the battle", true};
    if (dynamic_cast<TutorialActionUnpauseWar*>(&action))
        return Held{"the battle", false};
    if (auto* each = dynamic_cast<TutorialActionShowUIButtons*>(&action))
        return Held{"the HUD's buttons", !each->showUIButtons};
    if (auto* each = dynamic_cast<TutorialActionEnableAircrew*>(&action))
        return Held{"aircrew", !each->enableAircrew};
    if (auto* each = dynamic_cast<TutorialActionEnableBus*>(&action))
        return Held{"the bus", !each->busEnabled};
    if (dynamic_cast<TutorialActionSetCameraFocusOnFirstCharacter*>(&action))
        return Held{"the camera", true};
    if (auto* each = dynamic_cast<TutorialActionPanCameraAndSetFocus*>(&action))
        return Held{"the camera", !each->panAndFocusCamera.empty()};
    if (auto* each = dynamic_cast<TutorialActionSetCameraFocus*>(&action))
        return Held{"the camera", !each->focusCamera.empty()};
    return std::nullopt;
}

template <typename T>
bool Any(const std::vector<Engine::Ref<TutorialCondition>>& conditions) {
    return std::any_of(conditions.begin(), conditions.end(),
                       [](const auto& each) { return dynamic_cast<T*>(each.Get()) != nullptr; });
}

} // namespace

// What would leave a new player with no way on: something held past its phase's end, a condition
// that may be missed or hold too early, one that counts or remembers shared by two steps, or a
// phase that waits for what cannot come while a phase runs.
TEST_F(TutorialContent, NoPhaseCanLeaveThePlayerStuck) {
    const std::vector<TutorialPhase*> phases = Phases();
    ASSERT_FALSE(phases.empty());
    // The settings and the barracks wait for every phase: the first war's comes last, and no phase
    // waits for an area to stay locked, which the player may buy meanwhile.
    EXPECT_EQ(phases.back()->name, "War_Onboarding");
    std::map<const TutorialCondition*, std::string> counting; // a condition that holds state, by step
    for (TutorialPhase* phase : phases) {
        EXPECT_FALSE(Any<TutorialConditionAreaNotUnlocked>(phase->phaseConditions)) << phase->name;
        std::map<std::string, bool> held;
        bool recruitSeen = false;
        for (const auto& each : phase->states) {
            const TutorialState& step = *each;
            const std::string where = phase->name + "/" + step.id;
            // No aircraft is delivered while a phase runs.
            EXPECT_FALSE(Any<TutorialConditionSecondPlaneUnlocked>(step.conditions)) << where;
            // The bus's stop and a recruit's last walk may pass between two frames of the step.
            EXPECT_FALSE(Any<TutorialConditionBusArrived>(step.conditions)) << where;
            EXPECT_FALSE(Any<TutorialConditionTrainingDone>(step.conditions)) << where;
            // Before the first recruit exists its graduation already holds.
            if (Any<TutorialConditionGraduationDone>(step.conditions)) {
                EXPECT_TRUE(recruitSeen) << where;
            }
            recruitSeen = recruitSeen || Any<TutorialConditionFirstSoldierSpawned>(step.conditions);
            for (const auto& condition : step.conditions) {
                TutorialCondition* asset = condition.Get();
                if (!dynamic_cast<TutorialConditionTap*>(asset) &&
                    !dynamic_cast<TutorialConditionWait*>(asset) &&
                    !dynamic_cast<TutorialConditionMoneyEarned*>(asset))
                    continue;
                const auto [at, first] = counting.emplace(asset, where);
                EXPECT_TRUE(first) << where << " shares a " << asset->Type().Name() << " with " << at->second;
            }
            for (const auto& action : step.actions)
                if (const auto holds = Holds(*action))
                    held[holds->first] = holds->second;
        }
        for (const auto& [what, still] : held)
            EXPECT_FALSE(still) << phase->name << " ends holding " << what;
    }
}

} // namespace TutorialTest
