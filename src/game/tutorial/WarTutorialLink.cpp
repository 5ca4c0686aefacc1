/*
 * Answers the tutorial's questions about the war mode and passes on commands to pause, resume or
 * reset a battle or war. Progress is mostly read straight from flags on `war`, while completion
 * and the current id come from the war objects themselves. Buttons are looked up by tag on each
 * call and nothing is kept between calls, so the results follow the buttons found at that moment.
 */
#include "game/tutorial/WarTutorialLink.h"

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/RectTransform.h"
#include "game/war/War.h"
#include "game/war/WarManager.h"

VANTREL_REGISTER(Game::Tutorial::UiDataStorageNodeSelectorTutorialState)

namespace Game::Tutorial {

bool WarTutorialLink::FirstPlaneBeat() { return war.FirstPlaneBeat; }
bool WarTutorialLink::FirstPlaneLost() { return war.FirstPlaneLost; }
bool WarTutorialLink::AttackButtonPressed() { return war.AttackButtonPressed; }
bool WarTutorialLink::BattleButtonPressed() { return war.BattleButtonPressed; }
bool WarTutorialLink::WarMenuClosed() { return war.WarMenuClosed; }
bool WarTutorialLink::FirstWarRackupCollected() { return war.FirstWarRackupCollected; }
bool WarTutorialLink::FirstWarRewardCollected() { return war.FirstWarRewardCollected; }
bool WarTutorialLink::FirstWarComplete() {
    const auto& wars = war.AvailableWars();
    // The empty test has to come first, since front() on an empty list is undefined; no wars
    // counts as not complete.
    return !wars.empty() && wars.front()->IsComplete();
}
bool WarTutorialLink::FirstWarWon() { return war.FirstWarWon; }

std::string WarTutorialLink::CurrentWarId() {
    const War* current = war.CurrentWar();
    // CurrentWar may give null, which becomes an empty id.
    return current ? current->WarId() : std::string();
}

// The first mission on the war map is the one the first war opens with.
Engine::RectTransform* WarTutorialLink::BattleButton() { return TaggedButton("BattleButton", 0); }

// The index-th shown button with the tag, in the order of the screen.
Engine::RectTransform* WarTutorialLink::TaggedButton(std::string_view tag, std::size_t index) const {
    std::size_t seen = 0;
    // The tag test stands left of &&, so `seen` grows only for buttons with the tag. For index 1
    // the first match compares 0 and raises `seen` to 1, and the second match is returned.
    for (Engine::Button* button : app.FindAll<Engine::Button>())
        if (button->GetSceneObject().CompareTag(tag) && seen++ == index)
            return dynamic_cast<Engine::RectTransform*>(&button->GetTransform());
    // Reached when there are no more than `index` matches, so callers have to expect null.
    return nullptr;
}

Engine::RectTransform* WarTutorialLink::FirstWarButton() { return TaggedButton("StartWarButton", 0); }
// Null while fewer than two buttons carry the tag, even when FirstWarButton finds one.
Engine::RectTransform* WarTutorialLink::SecondWarButton() { return TaggedButton("StartWarButton", 1); }
void WarTutorialLink::PauseBattle() { war.PauseBattle(); }
void WarTutorialLink::UnPauseBattle() { war.UnPauseBattle(); }
void WarTutorialLink::ResetCurrentWar() { war.ResetCurrentWar(); }

} // namespace Game::Tutorial
