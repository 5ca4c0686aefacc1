// The HUD's aircrew pill: how many aircrew wait in the barracks out of how many it holds, shown
// while a hangar is built. It follows the airfield's pool, the barracks' capacity upgrade and the
// hangars' construction.
#include "engine/world/SplinePath.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/upgrades/IdleUpgrade.h"

namespace Game {

void IdleGameManager::HookAircrewLabel() {
    Airfield* field = GetAirfield();
    if (!field)
        return;
    aircrewLabelSubscription =
        field->AirCrewHasChanged.Subscribe(Token(), [this](double, double) { WriteAircrewLabel(); });
    UpgradeHasChangedLevel.Subscribe(Token(), [this](Template::IdleUpgrade upgrade, int) {
        if (upgrade == Template::IdleUpgrade::AircrewCapacity)
            WriteAircrewLabel();
    });
    // A hangar can be finished, or reset and built again, with the pool unchanged.
    hangarUnlocked.Subscribe(Token(), [this](AircraftId) { ShowAircrewLabelWhileBuilt(); });
    hangarsRefreshedSubscription =
        field->HangarsRefreshed.Subscribe(Token(), [this] { ShowAircrewLabelWhileBuilt(); });
    WriteAircrewLabel();
    ShowAircrewLabelWhileBuilt();
}

void IdleGameManager::UnhookAircrewLabel() {
    if (aircrewLabelSubscription == 0)
        return;
    if (Airfield* field = airfield.Get()) {
        field->AirCrewHasChanged.Unsubscribe(aircrewLabelSubscription);
        field->HangarsRefreshed.Unsubscribe(hangarsRefreshedSubscription);
    }
    aircrewLabelSubscription = 0;
    hangarsRefreshedSubscription = 0;
}

// The airfield refreshes its capacity on the same upgrade event and was subscribed first, so the
// capacity read here is already the new one.
void IdleGameManager::WriteAircrewLabel() {
    MainMenuPanel* hud = MainMenu();
    Airfield* field = GetAirfield();
    if (!hud || !hud->PanelData || !field)
        return;
    hud->SetAircrew(field->Aircrew(), field->Capacity());
}

void IdleGameManager::ShowAircrewLabel() {
    if (MainMenuPanel* hud = MainMenu(); hud && hud->PanelData)
        hud->SetAircrewShown(true);
}

void IdleGameManager::ShowAircrewLabelWhileBuilt() {
    Airfield* field = GetAirfield();
    if (MainMenuPanel* hud = MainMenu(); hud && hud->PanelData && field)
        hud->SetAircrewShown(field->GetAnyHangarUnlocked());
}

} // namespace Game
