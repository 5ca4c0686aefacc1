// The base's own name, flag and uniform, applied to the world at scene start and whenever the
// player changes them.

#include "engine/app/Application.h"
#include "game/customisation/BaseCustomizationProfile.h"
#include "game/customisation/SkinPainter.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/manager/CustomizationData.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/hud/MainMenuPanel.h"

namespace Game {

BaseCustomizationProfile& IdleGameManager::GetBaseCustomizationProfile() {
    if (!baseCustomizationProfile)
        baseCustomizationProfile = std::make_shared<BaseCustomizationProfile>(*this);
    return *baseCustomizationProfile;
}

// The saved skins dress the world before anything is drawn, and the HUD offers the menu.
void IdleGameManager::SetupCustomization() {
    baseCustomizationProfile = std::make_shared<BaseCustomizationProfile>(*this);
    UpdateBaseFlag(baseCustomizationProfile->CustomFlag());
    UpdateBaseUniform(baseCustomizationProfile->CustomUniform());
    if (MainMenuPanel* hud = MainMenu(); hud && hud->PanelData)
        hud->SetCustomizationState(true);
}

void IdleGameManager::UpdateBaseName() {
    if (Game::BuildingsController* buildings = BuildingsController())
        buildings->RefreshBaseName();
}

void IdleGameManager::UpdateBaseFlag(int index) {
    const CustomizationData* data = customizationData.Get();
    if (data)
        SkinPainter::Of(App()).Paint(App(), data->flagModels,
                                     CustomizationData::SkinAt(data->FlagSkins, index));
}

void IdleGameManager::UpdateBaseUniform(int index) {
    const CustomizationData* data = customizationData.Get();
    if (data)
        SkinPainter::Of(App()).Paint(App(), data->uniformModels,
                                     CustomizationData::SkinAt(data->SoldierSkins, index));
}

} // namespace Game
