#pragma once

#include "game/tutorial/TutorialGame.h"
#include "game/war/WarTypes.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

#include <string_view>

namespace Engine {
class Application;
}

namespace Game {
class WarManager;
}

namespace Game::Tutorial {

/// The war's side of the tutorial, read from and given to the war manager. The war screen's buttons
/// are found by their tags: the wars' start buttons carry "StartWarButton", the missions' buttons on
/// the war map "BattleButton".
class WarTutorialLink final : public TutorialWar {
public:
    WarTutorialLink(WarManager& war, Engine::Application& app) : war(war), app(app) {}

    bool FirstPlaneBeat() override;
    bool FirstPlaneLost() override;
    bool AttackButtonPressed() override;
    bool BattleButtonPressed() override;
    bool WarMenuClosed() override;
    bool FirstWarRackupCollected() override;
    bool FirstWarRewardCollected() override;
    bool FirstWarWon() override;
    bool FirstWarComplete() override;
    std::string CurrentWarId() override;
    Engine::RectTransform* BattleButton() override;
    Engine::RectTransform* FirstWarButton() override;
    Engine::RectTransform* SecondWarButton() override;
    void PauseBattle() override;
    void UnPauseBattle() override;
    void ResetCurrentWar() override;

private:
    [[nodiscard]] Engine::RectTransform* TaggedButton(std::string_view tag, std::size_t index) const;
    WarManager& war;
    Engine::Application& app;
};

/// A selector over the steps of the war's own tutorial.
class UiDataStorageNodeSelectorTutorialState
    : public Torvane::Ui::UiDataStorageNodeSelectorEnumeration<WarTutorialState> {
    VANTREL_TYPE(UiDataStorageNodeSelectorTutorialState, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorTutorialState>& type) {
        DescribeState(type);
    }
};

} // namespace Game::Tutorial
