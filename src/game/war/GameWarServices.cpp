/*
 * Answers the war campaign's requests by passing them to the game manager, which is asked afresh
 * on every call, so nothing is cached and an airfield built later is picked up at once. The
 * airfield, the tutorial controller and the menu controller may be null; the calls that need them
 * then do nothing or answer false or zeros. Deploy is the exception and throws, so that no flight
 * counts on aircraft that were never taken from a hangar.
 */
#include "game/war/GameWarServices.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/tutorial/TutorialController.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/manager/IdleGameManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"

namespace Game {

Torvane::SaveGameManager& GameWarServices::SaveStore() { return game->SaveGameManager(); }
double GameWarServices::RealEpochSeconds() { return game->RealEpochSeconds(); }
float GameWarServices::RandomValue() { return game->App().GetRandom().Value01(); }
int GameWarServices::RandomRange(int low, int high) { return game->App().GetRandom().Range(low, high); }

// The analytics call takes optional strings, so each part is copied into a filled optional; an
// empty part stays an empty string and does not become a missing one.
void GameWarServices::LogDesignEvent(const std::vector<std::string>& parts) {
    game->AnalyticsManager().LogDesignEvent(
        std::vector<std::optional<std::string>>(parts.begin(), parts.end()));
}

double GameWarServices::OfflineReward(int seconds) { return game->GetOfflineReward(seconds); }
// Reads the balance, adds and sets it: with 100 held and an amount of 25 it sets 125. No source or
// item goes with it, unlike AwardCurrency.
void GameWarServices::AddCurrency(double amount) { game->SetCurrency(game->Currency() + amount); }
void GameWarServices::AddHardCurrency(double amount) { game->SetHardCurrency(game->HardCurrency() + amount); }
void GameWarServices::AwardCurrency(double amount, const std::string& source, const std::string& item) {
    game->AwardCurrency(amount, source, item);
}
void GameWarServices::AwardHardCurrency(double amount, const std::string& source, const std::string& item) {
    game->AwardHardCurrency(amount, source, item);
}

bool GameWarServices::TutorialEnabled() { return game->TutorialEnabled(); }
void GameWarServices::AdvanceTutorial() {
    if (auto* tutorial = game->TutorialController())
        tutorial->GetNextPhase();
}
void GameWarServices::SetWarMenuFirstOpen(bool value) { game->SetWarMenuFirstOpen(value); }
void GameWarServices::HideHangarMenuTutorial() {
    if (auto* menus = game->GameMenuController())
        menus->ToggleHangarMenuTutorial(false);
}

// An airfield found before its set-up has hangars without slots: a flight landing then would ask
// them for aircraft they cannot count yet.
bool GameWarServices::HasAirfield() {
    const Airfield* airfield = game->GetAirfield();
    return airfield && airfield->Initialised();
}

// The second test goes by the type's name and keeps a war's dependency met while the hangar is
// locked now but was unlocked before.
bool GameWarServices::HangarUnlockedOrEver(AircraftId type) {
    return game->IsHangarUnlocked(type) || game->HasHangarBeenUnlocked(Game::Name(type));
}

bool GameWarServices::AnyHangarUnlocked() {
    Airfield* airfield = game->GetAirfield();
    return airfield && airfield->GetAnyHangarUnlocked();
}

void GameWarServices::Deploy(AircraftId type, int quantity) {
    Airfield* airfield = game->GetAirfield();
    Hangar* hangar = airfield ? airfield->GetHangarByType(type) : nullptr;
    // A missing airfield and a missing hangar end in the same error; the quantity itself is left
    // to the hangar.
    if (!hangar)
        throw Engine::InvalidOperationError("Not enough aircrafts to deploy");
    hangar->Deploy(quantity);
}

// Losses and survivors are separate counts: an aborted flight of 5 passes 0 and 5.
void GameWarServices::ReturnAircraft(AircraftId type, int destroyed, int returned) {
    if (Airfield* airfield = game->GetAirfield())
        airfield->ReturnAircraft(type, destroyed, returned);
}

// Indexed by the value of AircraftId. The braces give zeros when there is no airfield, so a caller
// that compares counts asks HasAirfield first.
std::array<int, AircraftIdCount> GameWarServices::ReadyAircraft() {
    Airfield* airfield = game->GetAirfield();
    return airfield ? airfield->GetAircraftsInventory() : std::array<int, AircraftIdCount>{};
}

std::array<int, AircraftIdCount> GameWarServices::AllAircraft() {
    Airfield* airfield = game->GetAirfield();
    return airfield ? airfield->GetAllAircraft() : std::array<int, AircraftIdCount>{};
}

void GameWarServices::SaveInventoryState() {
    if (Airfield* airfield = game->GetAirfield())
        airfield->SaveInventoryState();
}

void GameWarServices::LoadInventoryState() {
    if (Airfield* airfield = game->GetAirfield())
        airfield->LoadInventoryState();
}

} // namespace Game
