/*
 * Fills a card for one world and keeps its buy button in step with the balance and the unlocked
 * areas. Setup has to come first, since it stores the manager and the world that the other methods
 * test before they work. It ends in CheckDependency, which writes the area line and the price and
 * then calls Refresh for the button. Enabling the card again repeats those last two steps, so a
 * card that was hidden catches up.
 */
#include "game/prestige/PrestigeCell.h"

#include "engine/animation/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/menus/MenuText.h"
#include "game/menus/VideoRewardPopup.h"
#include "game/prestige/PrestigeMenu.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/rows/MetaDataStorageIdleModifier.h"
#include "ui/widgets/buttons/TorvaneButton.h"

#include <fmt/format.h>

VANTREL_REGISTER(Game::PrestigeCell)

namespace Game {

namespace {

using MenuText::SetText;

// Rounds to a whole number and never uses an exponent: 1999.6 gives "2000" and 1e6 gives
// "1000000".
std::string Decimal(double value) { return fmt::format("{:.0f}", value); }

} // namespace

void PrestigeCell::Describe(Engine::TypeBuilder<PrestigeCell>& type) {
    type.Field("currentTitle", &PrestigeCell::currentTitle)
        .Field("nextTitle", &PrestigeCell::nextTitle)
        .Field("baseName", &PrestigeCell::baseName)
        .Field("earnings", &PrestigeCell::earnings)
        .Field("startingMoney", &PrestigeCell::startingMoney)
        .Field("dependency", &PrestigeCell::dependency)
        .Field("buyButton", &PrestigeCell::buyButton)
        .Field("buyButtonLabel", &PrestigeCell::buyButtonLabel)
        .Field("animator", &PrestigeCell::animator);
}

// The animator sits on the button's parent, not on the button, so moving the button in the
// hierarchy loses it and the result is null.
Engine::Animator* PrestigeCell::ButtonAnimator() const {
    const Torvane::Ui::TorvaneButton* button = buyButton.Get();
    const Engine::Transform* parent = button ? button->GetTransform().Parent() : nullptr;
    return parent ? parent->GetSceneObject().GetComponent<Engine::Animator>() : nullptr;
}

void PrestigeCell::Setup(IdleGameManager& manager, int index, bool isCurrent, bool instant) {
    if (Engine::Animator* card = animator.Get())
        card->SetKeepStateOnDisable(true);
    if (Engine::Animator* buttonAnimator = ButtonAnimator())
        buttonAnimator->SetKeepStateOnDisable(true);
    gameManager = &manager;
    worldIndex = index;
    current = isCurrent;
    world = manager.GetWorld(index);
    // An index without a world hides the card, and the null pointer makes CheckDependency, CanBuy
    // and Refresh do nothing or answer false later.
    if (!world) {
        GetSceneObject().SetActive(false);
        return;
    }
    Engine::Animator* card = animator.Get();
    if (card)
        card->SetBool("Current", current);
    SetText(currentTitle, manager.Localise("menu_current_level", "worlds"));
    SetText(nextTitle, manager.Localise("menu_next_level", "worlds"));
    SetText(baseName, manager.Localise(world->id, "worlds"));
    // The flag set above leaves the change to the animator; an instant setup also plays the state
    // by name.
    if (instant && card)
        card->Play(current ? "Current" : "Next", 0, 1);
    SetText(earnings,
            MenuText::Fill(manager.Localise("menu_earnings", "worlds"),
                           {std::to_string(PrestigeToast::BonusPercent(world->productValueMultiplier))}));
    SetText(startingMoney, manager.GetWorldCurrencyPrefix(index) + " " + Decimal(world->initialCurrency));
    CheckDependency(instant);
}

void PrestigeCell::CheckDependency(bool instant) {
    // The world being played has no price or area to show, so this also stops short of Refresh for
    // it.
    if (current || !gameManager || !world)
        return;
    if (UiAreaPopupDependency* line = dependency.Get()) {
        line->SetArea(gameManager->Localise(world->unlockDependency, "buildings"),
                      !gameManager->GetAreaUnlocked(world->unlockDependency));
        // The line is there only while the area is still locked.
        line->GetSceneObject().SetActive(!gameManager->GetAreaUnlocked(world->unlockDependency));
    }
    SetText(buyButtonLabel,
            gameManager->GetWorldCurrencyPrefix(worldIndex) + " " + Decimal(world->unlockCost));
    Refresh(instant);
}

bool PrestigeCell::CanBuy() const {
    // The pointers are tested first because they are null before Setup. A balance equal to the
    // price is enough.
    return gameManager && world && !current && gameManager->GetAreaUnlocked(world->unlockDependency) &&
           gameManager->Currency() >= world->unlockCost;
}

void PrestigeCell::Refresh(bool instant) {
    if (!world)
        return;
    const bool interactable = CanBuy();
    if (Torvane::Ui::TorvaneButton* button = buyButton.Get())
        button->SetInteractable(interactable);
    Engine::Animator* buttonAnimator = ButtonAnimator();
    if (buttonAnimator)
        buttonAnimator->SetBool("Interactable", interactable);
    if (!instant)
        return;
    if (buttonAnimator)
        buttonAnimator->Play(interactable ? "Interactable" : "Locked", 0, 1);
    if (Engine::Animator* card = animator.Get())
        card->Play(current ? "Current" : "Next", 0, 1);
}

void PrestigeCell::OnEnabled() {
    // The card can be enabled before Setup has given it a manager.
    if (!gameManager)
        return;
    // Called directly because CheckDependency leaves early for the current world, whose button
    // must still be locked.
    Refresh(true);
    CheckDependency(true);
}

void PrestigeCell::SlideOut() {
    if (Engine::Animator* card = animator.Get())
        card->SetTrigger("Destroy");
}

void PrestigeCell::SetCurrent() {
    // From here CanBuy is false; the button follows at the next Refresh.
    current = true;
    if (Engine::Animator* card = animator.Get())
        card->SetBool("Current", true);
}

void PrestigeCell::OnSlideOutDone() { (void)GetSceneObject().GetComponentInParent<PrestigeMenu>(true); }

} // namespace Game
