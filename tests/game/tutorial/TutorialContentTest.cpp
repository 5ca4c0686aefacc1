// The rules the tutorial's content must keep so that a new player can never be stuck: every phase
// begins with a step without text, ids are lower case and have a text when they are not empty, a
// step that stops game time waits neither for a tap nor for time, and the last step of the base
// gives back everything its first step took.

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
#include <set>

namespace TutorialTest {

using namespace Game::Tutorial;

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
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
        }
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    std::set<std::string> texts;
};

template <typename T>
std::vector<T*> ActionsOf(const TutorialState& step) {
    std::vector<T*> found;
    for (const auto& action : step.actions)
        if (auto* each = dynamic_cast<T*>(action.Get()))
            found.push_back(each);
    return found;
}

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
    for (const auto& step : base->states)
        EXPECT_TRUE(ActionsOf<TutorialActionMarkPhaseComplete>(*step).empty()) << step->id;
}

} // namespace TutorialTest
