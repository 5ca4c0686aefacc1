// The HUD's two gem prompts of the airfield: finish every order of the current hangar at once, and
// hire the aircrew that one more aircraft still needs and order it.

#include "data/device/HapticFeedback.h"
#include "engine/app/Application.h"
#include "game/menus/HangarMenu.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/hud/MainMenuPanel.h"

namespace Template {

namespace {

::Game::Airfield* AirfieldOf(IdleTemplateGameManager& manager) {
    // The pointer form of the cast gives null for a manager of another type, where a reference
    // cast would throw. The helpers below turn that null into "no hangar", 0 aircrew or 0 seconds.
    auto* game = dynamic_cast<::Game::IdleGameManager*>(&manager);
    return game ? game->GetAirfield() : nullptr;
}

::Game::Hangar* CurrentHangar(IdleTemplateGameManager& manager) {
    ::Game::Airfield* airfield = AirfieldOf(manager);
    return airfield ? airfield->CurrentHangar() : nullptr;
}

/// Whole aircrew the current hangar's aircraft still needs.
int AircrewNeeded(IdleTemplateGameManager& manager) {
    auto* game = dynamic_cast<::Game::IdleGameManager*>(&manager);
    ::Game::Hangar* hangar = CurrentHangar(manager);
    if (!game || !hangar)
        return 0;
    return static_cast<int>(game->GetAircrewNeededForAircraft(::Game::Name(hangar->AircraftType())));
}

// Seconds until the current hangar's deliveries are done, with any fraction dropped by the cast; 0
// without a hangar.
int DeliverySecondsLeft(IdleTemplateGameManager& manager) {
    ::Game::Hangar* hangar = CurrentHangar(manager);
    return hangar ? static_cast<int>(hangar->TotalDeliveryTimeLeft()) : 0;
}

void LightImpact() { Torvane::HapticFeedback::ImpactVibrate(Torvane::HapticFeedback::ImpactStyle::Light); }

} // namespace

void IdleTemplateGameManager::OpenSpeedUpDeliveryPopup(::Game::Hangar* hangar) {
    // Without a panel the request is dropped, not kept for later.
    if (mainMenuPanel)
        mainMenuPanel->OpenSpeedUpDeliveryPopup(hangar);
}

void IdleTemplateGameManager::OpenBuyAircrewPopup() {
    if (mainMenuPanel)
        mainMenuPanel->OpenBuyAircrewPopup();
}

// Both prices are read from the airfield's current hangar, so a given hangar has to be made
// current before they are computed. Null keeps the present selection, which is what the aircrew
// prompt and the switch to the gem shortage rely on.
void IdleTemplateGameManager::MainMenuPanel::UpdateHardCurrencyPopups(::Game::Hangar* hangar) {
    IdleTemplateGameManager& manager = GameManager();
    if (hangar)
        if (::Game::Airfield* airfield = AirfieldOf(manager))
            airfield->SetCurrentHangar(hangar);
    PanelData->airCrewCostText->SetNumber(manager.GetAircrewToHardCurrencyConversion(AircrewNeeded(manager)));
    PanelData->speedUpCostText->SetNumber(
        manager.GetTimeToHardCurrencyConversion(DeliverySecondsLeft(manager)));
}

// The prompt opens only from the plain HUD; in another menu state the call returns before it
// changes the selected hangar or a price.
void IdleTemplateGameManager::MainMenuPanel::OpenSpeedUpDeliveryPopup(::Game::Hangar* hangar) {
    if (CurrentMenuState() != MenuState::None)
        return;
    SetCurrentMenuState(MenuState::SpeedUpDelivery);
    UpdateHardCurrencyPopups(hangar);
}

// Takes no hangar: the offer is for the aircraft type of whichever hangar is current.
void IdleTemplateGameManager::MainMenuPanel::OpenBuyAircrewPopup() {
    if (CurrentMenuState() != MenuState::None)
        return;
    SetCurrentMenuState(MenuState::BuyAircrew);
    UpdateHardCurrencyPopups(nullptr);
}

// Subscribes both buy buttons under the panel's lifetime token. The handlers are not tied to one
// showing of a prompt, so they look up hangar, price and balance at each press.
void IdleTemplateGameManager::MainMenuPanel::SetupHardCurrencyPopups() {
    const Engine::OwnerToken token = lifetime.Token();
    // The price is taken again at the press: deliveries went on while the prompt was open.
    PanelData->speedUpDeliveryButton->pressedAction.Subscribe(token, [this] {
        IdleTemplateGameManager& manager = GameManager();
        const double price = manager.GetTimeToHardCurrencyConversion(DeliverySecondsLeft(manager));
        // A balance equal to the price is enough: with 10 gems and a price of 10 the else branch
        // runs and leaves 0. On a shortage nothing is spent, and the menu changes to the gem
        // shortage with fresh prices.
        if (manager.HardCurrency() < price) {
            SetCurrentMenuState(MenuState::GetStars);
            UpdateHardCurrencyPopups(nullptr);
        } else {
            if (::Game::Hangar* hangar = CurrentHangar(manager))
                hangar->SpeedupOrders();
            manager.SetHardCurrency(manager.HardCurrency() - price);
            SetCurrentMenuState(MenuState::None);
        }
        LightImpact();
    });
    PanelData->buyAirCrewButton->pressedAction.Subscribe(token, [this] {
        IdleTemplateGameManager& manager = GameManager();
        ::Game::Airfield* airfield = AirfieldOf(manager);
        ::Game::Hangar* hangar = CurrentHangar(manager);
        // Taken once, before the crew changes: the number priced here is the number added below.
        // Asking again after SetAircrew could give another figure.
        const int needed = AircrewNeeded(manager);
        const double price = manager.GetAircrewToHardCurrencyConversion(needed);
        if (!airfield || !hangar || hangar->AvailableSpaces() <= 0) {
            // Nothing can be ordered into a full hangar: nothing is charged either.
            SetCurrentMenuState(MenuState::None);
        } else if (manager.HardCurrency() < price) {
            SetCurrentMenuState(MenuState::GetStars);
            UpdateHardCurrencyPopups(nullptr);
        } else {
            // The crew is raised before the order is placed, so the aircraft is ordered with its
            // missing crew already counted.
            airfield->SetAircrew(airfield->Aircrew() + needed);
            manager.SetHardCurrency(manager.HardCurrency() - price);
            airfield->OrderAircraft(hangar->AircraftType(), 1);
            // Crew, gems and orders were changed from outside the hangar menus, so their cells are
            // refreshed here.
            for (::Game::HangarMenu* menu : Engine::Application::Current().FindAll<::Game::HangarMenu>())
                menu->UpdateAllCells();
            SetCurrentMenuState(MenuState::None);
        }
        LightImpact();
    });
}

} // namespace Template
