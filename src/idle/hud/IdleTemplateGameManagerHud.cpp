// The idle manager's side of the main-menu HUD: loading it and taking the flying coins back.

#include "idle/hud/EarnEffect.h"
#include "idle/hud/MainMenuPanel.h"
#include "template/pool/Pool.h"
#include "template/ui/TemplateUiManager.h"

namespace Template {

void IdleTemplateGameManager::LoadMainMenu(Torvane::IAssetHandle& parentHandle) {
    Engine::Ref<IdleTemplateGameManager> self(*this);
    Torvane::Ui::UiManager& ui = UiManager(); // the framework's loading, which takes any panel class
    ui.Load<MainMenuPanel>(MainMenuPanelName,
                           Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<MainMenuPanel>>(
                               [self](std::shared_ptr<MainMenuPanel> panel) {
                                   if (IdleTemplateGameManager* live = self.Get()) {
                                       live->mainMenuPanel = panel;
                                       panel->Setup(*live);
                                   }
                               }),
                           &parentHandle, {}, false, true);
}

void IdleTemplateGameManager::EarnEffectComplete(EarnEffect& effect) {
    Pool::Recycle(effect);
    if (mainMenuPanel)
        mainMenuPanel->BounceCurrency();
}

} // namespace Template
