// The game manager's side of the war campaign: the HUD's war buttons and the war screen.

#include "game/war/WarManager.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/hud/UiDataPanelIdleMainMenu.h"
#include "template/analytics/TemplateAnalyticsManager.h"

namespace Game {

void IdleGameManager::OpenWarMenu() {
    IdleTemplateGameManager::OpenWarMenu();
    AnalyticsManager().LogDesignEvent({"War Menu Clicked"});
    if (Game::WarManager* war = WarManager(); war && war->IsSetUp())
        war->OpenWarMenu();
}

void IdleGameManager::OpenDispatchMenu() {
    IdleTemplateGameManager::OpenDispatchMenu();
    if (Game::WarManager* war = WarManager(); war && war->IsSetUp())
        war->OpenDispatchMenu();
}

// While the tutorial has phases left, its first war shows the war button when it comes to it: a war
// begun earlier could cost the aircraft that phase waits for.
void IdleGameManager::ShowWarButtonAndTutorial() {
    if (!PlayTutorial()) {
        ActivateWarButton();
    } else if (AllTutorialsDone()) {
        ActivateWarButton();
        ShowDispatch();
    }
}

void IdleGameManager::ShowDispatch() {
    if (MainMenuPanel* hud = MainMenu();
        hud && hud->PanelData && hud->PanelData->dispatchButtonActiveSelector)
        hud->PanelData->dispatchButtonActiveSelector->SetCurrentBooleanState(true);
}

void IdleGameManager::SetDominationMultiplier() {
    if (Game::WarManager* war = WarManager())
        war->ResetDominationCache();
    if (MainMenuPanel* hud = MainMenu())
        hud->SetDominationMultiplierAmount("");
}

void IdleGameManager::DisplayEarnEffect() {
    if (MainMenuPanel* hud = MainMenu())
        hud->DisplayEarnEffect();
}

} // namespace Game
