/*
 * Runs the menu of one hangar: opening it takes the airfield's current hangar, fills one row per
 * upgrade of that hangar and draws the info panel and the delivery bar. What is shown derives from
 * the hangar reference, which OnMenuEnabled sets and Switch replaces. A press goes through
 * BuyPressed, which either orders an aircraft for aircrew or raises an upgrade in the economy, and
 * then redraws the rows. Between such events Update refreshes just the delivery countdown, while
 * the airfield's AircraftBuilt event redraws the whole menu.
 */
#include "game/menus/HangarMenu.h"

#include "data/device/HapticFeedback.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenRunner.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/menus/MenuImages.h"
#include "game/menus/MenuText.h"
#include "game/menus/StatCell.h"
#include "game/menus/UpgradeCell.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/upgrades/IdleUpgrade.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/widgets/buttons/TorvaneButton.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <algorithm>

VANTREL_REGISTER(Game::HangarMenu)

namespace Game {

using Template::IdleUpgrade;

namespace {

using MenuText::SetText;

constexpr int MinutesThreshold = 10; // below ten minutes a time shows its seconds

} // namespace

void HangarMenu::Describe(Engine::TypeBuilder<HangarMenu>& type) {
    type.Field("hangarThemes", &HangarMenu::hangarThemes)
        .Field("deliverySlider", &HangarMenu::deliverySlider)
        .Field("nextDelivery", &HangarMenu::nextDelivery)
        .Field("speedUpDeliveryMenuButton", &HangarMenu::speedUpDeliveryMenuButton)
        .Field("tutorialArrowTransform", &HangarMenu::tutorialArrowTransform);
}

// Null both when there is no manager and when the manager is of another class, so callers test the
// result before they use it.
IdleGameManager* HangarMenu::Game() const {
    return HasGameManager() ? dynamic_cast<IdleGameManager*>(&GameManager()) : nullptr;
}

// Passes on the null of Game(), so a caller needs to test the airfield alone.
Airfield* HangarMenu::GetAirfield() const {
    IdleGameManager* game = Game();
    return game ? game->GetAirfield() : nullptr;
}

// The name of the aircraft type doubles as the item id: it keys the localised texts, the levels
// and costs in the economy and the analytics events. Without a hangar it is empty.
std::string HangarMenu::TypeName() const {
    return hangar ? Game::Name(hangar->AircraftType()) : std::string();
}

void HangarMenu::Setup(Template::IdleTemplateGameManager& manager) {
    SetUpArrows(manager, "change_hangar");
    // The countdown is written into this one member at each refresh, so its storage is reused; the
    // reserve covers texts of up to 20 characters.
    timeString.reserve(20);
    if (Engine::Button* speedUp = speedUpDeliveryMenuButton.Get())
        speedUp->onClick.Subscribe(Token(), [this] { OpenSpeedUpDeliveryPopup(); });
    // The flag keeps a repeated Setup from subscribing twice, which would redraw the menu twice
    // per delivery. Without an airfield it stays false, so a later Setup can still subscribe.
    if (Airfield* airfield = GetAirfield(); airfield && !subscribed) {
        subscribed = true;
        airfield->AircraftBuilt.Subscribe(Token(), [this](AircraftId type) { OnAircraftDelivered(type); });
    }
}

Engine::Transform* HangarMenu::ShownInWorld() const { return hangar ? &hangar->GetTransform() : nullptr; }

void HangarMenu::OnMenuEnabled() {
    GameMenu::OnMenuEnabled();
    Airfield* airfield = GetAirfield();
    // Read afresh at each opening, since the current hangar belongs to the airfield and may have
    // changed while the menu was closed. Without one, the rest of the set-up is skipped.
    hangar = Engine::Ref<Hangar>(airfield ? airfield->CurrentHangar() : nullptr);
    if (!hangar)
        return;
    UpdateInfoPanel();
    ToggleTutorial(false);
    // The number of rows has to match the number of upgrades before the loop below, which uses the
    // row's number as an index into the upgrades without a bounds check.
    MatchRows(hangar->IdleUpgrades().size());
    const std::vector<IdleUpgrade>& upgrades = hangar->IdleUpgrades();
    for (std::size_t i = 0; i < upgradeCells.size(); ++i)
        if (UpgradeCell* cell = upgradeCells[i].Get())
            SetUpCell(*cell, upgrades[i]);
    // Must be set before UpdateCells runs, because UpdateCell puts this prefix in front of the
    // coin prices.
    currencyPrefix = GameManager().GetWorldCurrencyPrefix(GameManager().World());
    if (Engine::Animator* animator = infoPanelAnimator.Get())
        animator->SetBool("Upgrade_Product", false);
    // The airfield cannot be null here, as the hangar was obtained through it. With a single
    // hangar built there is nothing to switch to, so the arrows are hidden.
    if (Engine::SceneObject* arrows = arrowContainer.Get())
        arrows->SetActive(airfield->GetNumHangarsBuilt() > 1);
    UpdateCells();
}

void HangarMenu::UpdateInfoPanel() {
    if (!hangar)
        return;
    const std::string type = TypeName();
    SetText(titleText, Localise(type, "airfield"));
    SetText(descriptionText, Localise(type + "_description", "airfield"));
    // GetHangarTheme throws without themes, hence the test: the texts above still change, while
    // icons and colours stay as they are.
    if (hangarThemes) {
        const ThemeCollection::Theme& theme = GetHangarTheme(hangar->AircraftType());
        SetIcon(infoPanelIcon.Get(), infoPanelIconBacking.Get(), theme);
        SetBackgroundIcon(inforPanelBackgroundImage.Get(), theme);
        SetColourTheme(theme);
    }
}

// Binds a row to its upgrade and writes the texts that do not depend on the level; price, level
// and state are left to UpdateCell.
void HangarMenu::SetUpCell(UpgradeCell& cell, IdleUpgrade upgrade) {
    cell.Setup(*this, TypeName(), upgrade, false, true);
    // The tutorial's hand finds the order row's button by this tag; rows are reused, so other rows
    // lose it.
    if (Torvane::Ui::TorvaneButton* buy = cell.buyButton.Get())
        buy->GetSceneObject().SetTag(upgrade == IdleUpgrade::Product ? "HangarOrder" : "");
    // The upgrade's name is the key of both texts, so a new kind of upgrade needs two entries in
    // the "airfield" sheet: its name, and its name with "_description" added.
    const std::string name = Template::Name(upgrade);
    SetText(cell.titleText, Localise(name, "airfield"));
    SetText(cell.desciptionText, Localise(name + "_description", "airfield"));
}

// The argument is ignored: the base gets false here, whereas MakeWayForPrompt closes with true.
// The optional callback runs before the base closes the menu.
void HangarMenu::Close(bool focusingOnBuilding) {
    (void)focusingOnBuilding;
    if (IdleGameManager* game = Game(); game && game->hangarMenuClosed)
        game->hangarMenuClosed();
    GameMenu::Close(false);
}

void HangarMenu::UpdateCells() {
    GameMenu::UpdateCells();
    if (!hangar)
        return;
    // Bounded by both lists, so a surplus row or a surplus upgrade is left out instead of being
    // indexed past the end.
    for (std::size_t i = 0; i < upgradeCells.size() && i < hangar->IdleUpgrades().size(); ++i)
        if (UpgradeCell* cell = upgradeCells[i].Get())
            UpdateCell(*cell, static_cast<int>(i));
    UpdateDelivery();
}

// Shows the time and progress of the next delivery, or hides the bar when no order is active. It
// uses the hangar without a test, so callers must check the reference first.
void HangarMenu::UpdateDelivery() {
    Engine::Slider* slider = deliverySlider.Get();
    // The slider's parent is what gets switched on and off, so everything else placed under it
    // disappears together with the slider.
    Engine::Transform* bar = slider ? slider->GetTransform().Parent() : nullptr;
    if (hangar->ActiveOrders() <= 0) {
        if (bar)
            bar->GetSceneObject().SetActive(false);
        return;
    }
    if (bar)
        bar->GetSceneObject().SetActive(true);
    Torvane::Ui::UiManager::FormatTimeDynamic(timeString, hangar->NextDeliveryTime(), MinutesThreshold);
    SetText(nextDelivery, Localise("next_delivery", "airfield") + " " + timeString);
    if (slider)
        slider->SetValue(hangar->NextDeliveryProgress());
}

// Stays out of the way during the tutorial, otherwise the next frame would overwrite the fixed
// values from SetHangarTutorialProgress. It does nothing once no order is left; hiding the bar
// then falls to UpdateCells.
void HangarMenu::Update() {
    if (hangar && hangar->ActiveOrders() > 0 && !GameManager().TutorialRunning())
        UpdateDelivery();
}

// Redraws one row from the hangar and the economy. The index picks both the upgrade and the
// matching line of the info panel, and at() throws if it lies beyond the hangar's upgrades.
void HangarMenu::UpdateCell(UpgradeCell& cell, int index) {
    if (!hangar)
        return;
    Template::IdleTemplateGameManager& economy = GameManager();
    const IdleUpgrade upgrade = hangar->IdleUpgrades().at(static_cast<std::size_t>(index));
    const std::string type = TypeName();
    // An order has no level: its badge goes.
    if (Engine::TextLabel* level = cell.levelText.Get())
        if (Engine::Transform* badge = level->GetTransform().Parent())
            if (badge != &cell.GetTransform())
                badge->GetSceneObject().SetActive(upgrade != IdleUpgrade::Product);
    // The state of an order row follows free space alone. With a slot free but too little aircrew
    // it still shows as upgradeable, so that a press can reach BuyPressed, which then offers more
    // aircrew.
    if (upgrade == IdleUpgrade::Product) {
        const double price = Game() ? Game()->GetAircraftCost(type) : 0;
        SetText(cell.costText, std::string(AircrewSprite) + MenuText::General(price));
        SetText(cell.levelText, "");
        cell.SetState(hangar->AvailableSpaces() != 0 ? UpgradeCell::UpgradeState::upgradeable
                                                     : UpgradeCell::UpgradeState::cantafford);
    } else {
        SetText(cell.levelText,
                lvPrefix + " " + MenuText::General(economy.GetUpgradeLevelDisplay(upgrade, type)));
        // The maximum is tested first, so the economy is asked for a cost only while there is a
        // next level to pay for.
        if (economy.GetUpgradeLevel(upgrade, type) < economy.GetMaximumUpgradeLevel(upgrade, type)) {
            cell.SetState(economy.CanUpgrade(upgrade, type, false) ? UpgradeCell::UpgradeState::upgradeable
                                                                   : UpgradeCell::UpgradeState::cantafford);
            SetText(cell.costText, currencyPrefix + Torvane::Ui::UiManager::ShortValue(
                                                        economy.GetUpgradeCost(upgrade, type), "0.##"));
        } else {
            cell.SetState(UpgradeCell::UpgradeState::maxedOut);
        }
    }
    if (StatCell* line = StatLine(index))
        line->UpdateStatCell(GetUpgradeIconSprite(upgrade), FormatInfoText(upgrade, type),
                             GetUpgradeBackingColor(upgrade));
    SetUpgradeIcon(cell.icon.Get(), cell.iconBacking.Get(), cell.Upgrade());
}

// Gives the figure for an upgrade's line in the info panel. With 3 of 5 slots taken, the capacity
// line is its localised label followed by ": 3/5". Other upgrades, and the case without a hangar,
// go to the base.
std::string HangarMenu::FormatInfoText(IdleUpgrade upgrade, const std::string& itemId) {
    if (!hangar)
        return GameMenu::FormatInfoText(upgrade, itemId);
    switch (upgrade) {
    case IdleUpgrade::Product:
        return std::to_string(hangar->ActiveOrders());
    case IdleUpgrade::HangarDeliveryTime: {
        std::string text;
        // This is the time the economy gives for the aircraft type, not the countdown of the
        // running delivery that UpdateDelivery shows.
        Torvane::Ui::UiManager::FormatTimeDynamic(
            text, static_cast<float>(GameManager().GetTime(IdleUpgrade::HangarDeliveryTime, itemId)),
            MinutesThreshold);
        return text;
    }
    case IdleUpgrade::HangarCapacity:
        return Localise("HangarCapacity", "airfield") + ": " + std::to_string(hangar->OccupiedSlots()) + "/" +
               std::to_string(hangar->Capacity());
    default:
        return GameMenu::FormatInfoText(upgrade, itemId);
    }
}

// Handles a press on a row's button. Orders take the first branch and spend aircrew; the two
// levelled upgrades go through the economy; any other upgrade is turned down without a change.
bool HangarMenu::BuyPressed(UpgradeCell& cell, glm::vec2 position, IdleUpgrade upgrade) {
    if (!hangar)
        return false;
    Template::IdleTemplateGameManager& economy = GameManager();
    IdleGameManager* game = Game();
    Airfield* airfield = GetAirfield();
    const std::string type = TypeName();
    if (upgrade == IdleUpgrade::Product) {
        // Aircrew and space are both tested at the press itself, because the row's state reflects
        // only the space.
        if (game && airfield && airfield->Aircrew() >= game->GetAircraftCost(type) &&
            hangar->AvailableSpaces() > 0) {
            airfield->OrderAircraft(hangar->AircraftType(), 1);
            GameMenu::BuyPressed(cell, position, upgrade);
            UpdateCells();
            return true;
        }
        UpdateCells();
        // With the game and airfield present, a free slot at this point means that aircrew is what
        // is missing, so the popup is offered. In a full hangar more aircrew would not help, and
        // the press ends with the redraw.
        if (hangar->AvailableSpaces() > 0) {
            MakeWayForPrompt();
            economy.OpenBuyAircrewPopup();
        }
        return false;
    }
    if (upgrade != IdleUpgrade::HangarDeliveryTime && upgrade != IdleUpgrade::HangarCapacity)
        return false;
    if (economy.GetUpgradeLevel(upgrade, type) >= economy.GetMaximumUpgradeLevel(upgrade, type)) {
        UpdateCells();
        return false;
    }
    if (!economy.CanUpgrade(upgrade, type, false))
        return true;
    // The upgrade comes before the redraw and the logging, so that the rows and the level read
    // below show the level just reached.
    economy.Upgrade(upgrade, type);
    AdvanceTutorial(cell);
    UpdateCells();
    GameMenu::BuyPressed(cell, position, upgrade);
    const std::string level = std::to_string(economy.GetUpgradeLevel(upgrade, type));
    // A capacity upgrade logs two events: this one with the aircraft type, and the general one
    // below, which names the upgrade but not the type.
    if (upgrade == IdleUpgrade::HangarCapacity)
        economy.AnalyticsManager().LogDesignEvent({"HangarCapacity", type, level});
    economy.AnalyticsManager().LogDesignEvent({"Upgrade", Template::Name(upgrade), level});
    return true;
}

// The delivered type is not looked at: a delivery to any hangar redraws the one on show.
void HangarMenu::OnAircraftDelivered(AircraftId) { UpdateAllCells(); }

void HangarMenu::UpdateAllCells() {
    UpdateCells();
    UpdateInfoPanel();
}

void HangarMenu::Switch(bool right) {
    Airfield* airfield = GetAirfield();
    if (!hangar || !airfield)
        return;
    Hangar* next = right ? airfield->GetNextHangar(hangar->AircraftType())
                         : airfield->GetPreviousHangar(hangar->AircraftType());
    // Without a neighbour to go to, the menu stays on the present hangar and no swipe starts.
    if (!next)
        return;
    // The menu's reference and the airfield's current hangar move together, so the next opening
    // shows the same hangar. Both are set before the routine starts, since Swipe reads its new
    // texts and figures through the reference.
    hangar = Engine::Ref<Hangar>(next);
    airfield->SetCurrentHangar(next);
    StartRoutine(Swipe(right));
}

void HangarMenu::OpenSpeedUpDeliveryPopup() {
    MakeWayForPrompt();
    GameManager().OpenSpeedUpDeliveryPopup(nullptr);
}

// The HUD's prompts lie under the menus: the menu slides away for them, with the hangar in view.
void HangarMenu::MakeWayForPrompt() {
    // The base Close is called directly below, which bypasses this class's override, so the
    // callback has to be raised here too.
    if (IdleGameManager* game = Game(); game && game->hangarMenuClosed)
        game->hangarMenuClosed();
    GameMenu::Close(true);
}

void HangarMenu::ToggleTutorial(bool toggle) {
    if (Engine::Transform* arrow = tutorialArrowTransform.Get())
        arrow->GetSceneObject().SetActive(toggle);
}

// Puts up a still picture for the tutorial: a full bar and the whole delivery time in seconds, in
// place of the remaining time and real progress.
void HangarMenu::SetHangarTutorialProgress() {
    if (!hangar)
        return;
    if (Engine::Slider* slider = deliverySlider.Get())
        slider->SetValue(1);
    SetText(nextDelivery,
            Localise("next_delivery", "airfield") + " " + MenuText::General(hangar->DeliveryTime()) + "s");
}

// Throws when the menu has no themes, so UpdateInfoPanel and PlaceIcon test hangarThemes before
// calling it.
const ThemeCollection::Theme& HangarMenu::GetHangarTheme(AircraftId type) const {
    if (!hangarThemes)
        throw Engine::InvalidOperationError("The hangar menu has no themes");
    return hangarThemes->GetTheme(Game::Name(type));
}

std::string HangarMenu::PlaceIcon() const {
    return hangar && hangarThemes ? GetHangarTheme(hangar->AircraftType()).themeIcon : std::string();
}

// The info panel slides out, takes the new hangar's looks and figures and slides back; then the rows,
// one by one.
Engine::Routine HangarMenu::Swipe(bool right) {
    const float width = Engine::UiSystem::Of(App()).ScreenSize().x;
    const float distance = right ? -width : width;
    // The new contents are filled in from the slide's callback, not at the start. As that runs
    // later, it holds a Ref to the menu and tests it rather than relying on a bare pointer.
    // Without a panel to slide, the contents change at once.
    if (Engine::Animator* panel = infoPanelAnimator.Get())
        SlideOutAndBack(panel->GetTransform(), distance, [self = Engine::Ref<HangarMenu>(this)] {
            if (HangarMenu* menu = self.Get())
                menu->UpdateAllCells();
        });
    else
        UpdateAllCells();
    // Row and hangar are looked up again on each turn, because either may have gone during the
    // wait. Three rows start about 0, 0.1 and 0.2 seconds after the first; a skipped row adds no
    // wait.
    for (std::size_t i = 0; i < upgradeCells.size(); ++i) {
        UpgradeCell* cell = upgradeCells[i].Get();
        if (!cell || !hangar)
            continue;
        // The row keeps its upgrade and takes on only the new aircraft type as its item id;
        // SetUpCell is not run again.
        cell->id = TypeName();
        UpdateCell(*cell, static_cast<int>(i));
        SlideOutAndBack(cell->GetTransform(), distance, {});
        co_await Engine::Seconds(0.1);
    }
    // Tested once more after the last wait, as UpdateDelivery needs a live hangar.
    if (hangar)
        UpdateDelivery();
}

} // namespace Game
