/*
 * Keeps one construction target at a time, a building or a hangar, and shows its icon, colours,
 * remaining time and rush price. Setup wires the buy button once, and one of the two Show
 * overloads then picks the target and fills the popup. From then on Update reads price and time
 * afresh from the target, so rushBuildCost is a per-frame copy shared by the description, the
 * button label and the affordability check. A click takes the path through OnRushClicked, which
 * hands the work to the buildings controller or the airfield and closes the popup only if that
 * reports success.
 */
#include "game/menus/RushConstructionPopup.h"

#include "data/device/HapticFeedback.h"
#include "engine/animation/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/MenuImages.h"
#include "game/menus/MenuText.h"
#include "game/menus/ThemeCollection.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingState.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/AreaId.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/widgets/buttons/TorvaneButton.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <vector>

VANTREL_REGISTER(Game::RushConstructionPopup)

namespace Game {

void RushConstructionPopup::Describe(Engine::TypeBuilder<RushConstructionPopup>& type) {
    type.Field("icon", &RushConstructionPopup::icon)
        .Field("animator", &RushConstructionPopup::animator)
        .Field("buyText", &RushConstructionPopup::buyText)
        .Field("buyButton", &RushConstructionPopup::buyButton)
        .Field("hangarThemes", &RushConstructionPopup::hangarThemes);
}

void RushConstructionPopup::Setup(Template::IdleTemplateGameManager& manager) {
    if (isSetup)
        return;
    // Set before anything is subscribed, so a repeated Setup returns early. A second subscription
    // would run OnRushClicked twice for one click.
    isSetup = true;
    GameMenu::Setup(manager);
    LocaliseChildTexts("idle");
    if (Torvane::Ui::TorvaneButton* button = buyButton.Get())
        button->onClick.Subscribe(Token(), [this] { OnRushClicked(); });
}

Building* RushConstructionPopup::CurrentBuilding() const { return currentBuilding.Get(); }
Hangar* RushConstructionPopup::CurrentHangar() const { return currentHangar.Get(); }

void RushConstructionPopup::Show(Building& building) {
    // The two targets exclude each other. Update and OnRushClicked look at the building first, so
    // a building left over from an earlier Show would win over a newly shown hangar; each overload
    // therefore clears the other reference.
    currentHangar = {};
    currentBuilding = Engine::Ref<Building>(&building);
    if (Engine::TextLabel* title = titleText.Get())
        title->SetText(Localise(Template::Name(building.GetAreaId()), "buildings"));
    // The price has to be stored before WriteDescription runs, because the description reads
    // rushBuildCost instead of taking it as a parameter.
    rushBuildCost = building.GetRushBuildCost();
    WriteDescription(building.RemainingBuildTime());
    const BuildingTheme theme = GameManager().GetBuildingTheme(building.GetAreaId());
    MenuImages::SetSprite(icon.Get(), theme.themeIcon);
    if (leftGradientImage)
        leftGradientImage->SetColour(theme.primaryColour);
    if (rightGradientImage)
        rightGradientImage->SetColour(theme.secondaryColour);
}

void RushConstructionPopup::Show(Hangar& hangar) {
    currentBuilding = {};
    currentHangar = Engine::Ref<Hangar>(&hangar);
    if (Engine::TextLabel* title = titleText.Get())
        title->SetText(Localise(Game::Name(hangar.AircraftType()), "airfield"));
    rushBuildCost = hangar.GetRushBuildCost();
    WriteDescription(hangar.RemainingBuildTime());
    // Hangars take their look from the theme asset by aircraft name, while buildings ask the game
    // manager by area. An unknown name gets the collection's first theme, an empty collection
    // throws, and with no collection assigned the icon and gradients stay as they were.
    if (const ThemeCollection* themes = hangarThemes.Get()) {
        const ThemeCollection::Theme& theme = themes->GetTheme(Game::Name(hangar.AircraftType()));
        MenuImages::SetSprite(icon.Get(), theme.themeIcon);
        if (leftGradientImage)
            leftGradientImage->SetColour(theme.primaryColour);
        if (rightGradientImage)
            rightGradientImage->SetColour(theme.secondaryColour);
    }
}

// Fills the localised sentence with two values in a fixed order, first the formatted time and then
// the prefixed price. stringBuilder is a member that is rewritten on each call.
void RushConstructionPopup::WriteDescription(double remainingSeconds) {
    Torvane::Ui::UiManager::FormatTimeDynamic(stringBuilder, static_cast<float>(remainingSeconds), 7200);
    if (Engine::TextLabel* description = descriptionText.Get())
        description->SetText(MenuText::Fill(
            Localise("construction_description", "buildings"),
            {stringBuilder, hardCurrencyPrefix + Torvane::Ui::UiManager::ShortValue(rushBuildCost, "0.##")}));
}

void RushConstructionPopup::Update() {
    if (!HasGameManager())
        return;
    double remaining = 1; // with nothing to follow the popup stays
    if (Building* building = currentBuilding.Get()) {
        rushBuildCost = building->GetRushBuildCost();
        remaining = building->RemainingBuildTime();
        WriteDescription(remaining);
    } else if (Hangar* hangar = currentHangar.Get()) {
        rushBuildCost = hangar->GetRushBuildCost();
        remaining = hangar->RemainingBuildTime();
        WriteDescription(remaining);
    }
    // Zero already counts as finished. The return below also skips the label and animator refresh,
    // so a finished construction no longer updates the button.
    if (remaining <= 0) {
        // Closing only once: the popup stays active while it slides away, and a close refused in the
        // middle of a slide would still report a closed menu every frame.
        const GameMenuController* owner = Controller();
        if (!owner || (owner->CurrentMenu() == this && !owner->Animating()))
            Close(false);
        return;
    }
    if (Engine::TextLabel* label = buyText.Get())
        label->SetText(hardCurrencyPrefix + std::to_string(rushBuildCost));
    // Having exactly the price is enough: with a cost of 12, a balance of 12 enables the look and
    // 11 does not. OnRushClicked uses the same boundary.
    if (Engine::Animator* live = animator.Get())
        live->SetBool("Interactable", GameManager().HardCurrency() >= rushBuildCost);
}

// Checks the balance again instead of relying on the button's look, using the price Show or Update
// stored last. Nothing is deducted in this method. If the target is gone, is no longer being built
// or its rush is refused, rushed stays false and the popup remains open without a vibration.
void RushConstructionPopup::OnRushClicked() {
    if (GameManager().HardCurrency() < rushBuildCost)
        return;
    bool rushed = false;
    if (Building* building = currentBuilding.Get()) {
        BuildingsController* controller = GameManager().BuildingsController();
        rushed = building->BuildState() == BuildingState::Building && controller &&
                 controller->RushBuildingCompletion(*building);
    } else if (Hangar* hangar = currentHangar.Get()) {
        // GameManager() is typed as the template base, and the airfield is reached through
        // IdleGameManager. With another manager type the cast gives null and the rush is simply
        // not done.
        auto* game = dynamic_cast<IdleGameManager*>(&GameManager());
        Airfield* airfield = game ? game->GetAirfield() : nullptr;
        rushed = hangar->BuildState() == BuildingState::Building && airfield &&
                 airfield->RushHangarCompletion(*hangar);
    }
    if (!rushed)
        return;
    Torvane::HapticFeedback::ImpactVibrate(Torvane::HapticFeedback::ImpactStyle::Heavy);
    Close(false);
}

} // namespace Game
