/*
 * Draws and sells the capacity row and the hangar rows for whichever menu passes itself in. It
 * keeps no state: the menu supplies texts, prefixes and the economy, the cell's id names the
 * hangar, and a string buffer is lent by the caller. The Show functions turn the economy's answers
 * into texts and one cell state. The Buy and Rush functions check the same conditions again before
 * they act, then have the menu redraw, so a row that has gone stale cannot decide a purchase.
 */
#include "game/menus/AcademyRows.h"

#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/app/Clock.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/menus/GameMenu.h"
#include "game/menus/ManagementCell.h"
#include "game/menus/MenuText.h"
#include "game/world/airfield/AircraftId.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/buildings/BuildingState.h"
#include "game/world/camera/DragCameraController.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/upgrades/IdleUpgrade.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <cmath>

namespace Game::AcademyRows {

using Template::IdleUpgrade;
using State = UpgradeCell::UpgradeState;

namespace {

using MenuText::SetText;

// Null when the type does not parse, when there is no airfield, or when the airfield has no such
// hangar. Callers must allow for all three.
Hangar* HangarOf(IdleGameManager& game, const std::string& type) {
    const std::optional<AircraftId> id = ParseAircraftId(type);
    Airfield* airfield = game.GetAirfield();
    return airfield && id ? airfield->GetHangarByType(*id) : nullptr;
}

// Accepts null and answers false for it, so the result of HangarOf can be passed straight in.
// After a true answer the caller may use the hangar without another test.
bool UnderConstruction(const Hangar* hangar) {
    return hangar && hangar->BuildState() == BuildingState::Building;
}

} // namespace

void ShowLevel(UpgradeCell& cell, bool shown) {
    Engine::TextLabel* level = cell.levelText.Get();
    if (!level)
        return;
    level->GetSceneObject().SetActive(shown);
    Engine::Transform* pill = level->GetTransform().Parent();
    // The label's parent is taken for the pill unless it is the row itself. Without that test,
    // hiding the level of a label placed directly on the row would hide the whole row.
    if (pill && pill != &cell.GetTransform())
        pill->GetSceneObject().SetActive(shown);
}

void ShowConstruction(GameMenu& menu, ManagementCell& cell, const std::string& name, double remainingSeconds,
                      int rushCost, std::string& builder) {
    cell.SetIsConstructionCell(true);
    SetText(cell.titleText, name + " " + menu.Localise("under_construction", "buildings"));
    ShowLevel(cell, false);
    // A rush cost of 0 shows the time as zero, whatever seconds remain. The formatted time lands
    // in the builder, which the next statement reads.
    Torvane::Ui::UiManager::FormatTimeDynamic(
        builder, rushCost == 0 ? 0.0f : static_cast<float>(remainingSeconds), 7200);
    SetText(cell.desciptionText,
            MenuText::Fill(menu.Localise("construction_description_short", "buildings"),
                           {builder, menu.hardCurrencyPrefix + std::to_string(rushCost)}));
    SetText(cell.costText, menu.hardCurrencyPrefix + Torvane::Ui::UiManager::ShortValue(rushCost, "0.##"));
    // With a cost of 0 the cell keeps the state it had. Otherwise the gems decide: 10 gems against
    // a cost of 10 is upgradeable, 9 is cantafford.
    if (rushCost != 0)
        cell.SetState(menu.GameManager().HardCurrency() >= rushCost ? State::upgradeable : State::cantafford);
}

// Sets the row's visibility itself, and only when it changes. The texts and state are written even
// while the row is hidden, so they are current when it appears.
void ShowCapacity(GameMenu& menu, ManagementCell& cell, const ThemeCollection* themes) {
    Template::IdleTemplateGameManager& economy = menu.GameManager();
    auto* game = dynamic_cast<IdleGameManager*>(&economy);
    Airfield* airfield = game ? game->GetAirfield() : nullptr;
    const bool shown = airfield && airfield->GetAnyHangarUnlocked();
    if (cell.GetSceneObject().ActiveSelf() != shown)
        cell.GetSceneObject().SetActive(shown);
    SetText(cell.titleText, menu.Localise(AircrewCapacityId, "idle"));
    SetText(cell.desciptionText, menu.Localise(std::string(AircrewCapacityId) + "_description", "idle"));
    if (themes)
        GameMenu::SetIcon(cell.icon.Get(), cell.iconBacking.Get(),
                          themes->GetTheme(IdleUpgrade::AircrewCapacity));
    const double cost = economy.GetUpgradeCost(IdleUpgrade::AircrewCapacity);
    SetText(cell.costText, menu.currencyPrefix + Torvane::Ui::UiManager::ShortValue(cost, "0.##"));
    // A refusal here is shown as maxed out, so lack of money must not be mistaken for one; the
    // price is compared separately on the next line.
    if (economy.CanUpgrade(IdleUpgrade::AircrewCapacity, true)) {
        cell.SetState(economy.Currency() >= cost ? State::upgradeable : State::cantafford);
        ShowLevel(cell, true);
        // Shows what the next level adds, not the level itself: a capacity of 10 now and 12 at the
        // next level reads "+2".
        SetText(cell.levelText,
                "+" + std::to_string(economy.GetNextLevelCapacity(IdleUpgrade::AircrewCapacity) -
                                     economy.GetCapacity(IdleUpgrade::AircrewCapacity)));
    } else {
        cell.SetState(State::maxedOut);
        ShowLevel(cell, false);
    }
}

// Construction is tested before ownership, so a hangar still being built shows its time left and
// rush cost whatever IsHangarUnlocked says about it.
void ShowHangar(GameMenu& menu, IdleGameManager& game, ManagementCell& cell, const ThemeCollection* themes,
                std::string& builder) {
    const std::string name = menu.Localise(cell.id, "airfield");
    if (themes)
        GameMenu::SetIcon(cell.icon.Get(), cell.iconBacking.Get(), themes->GetTheme(cell.id));
    if (const Hangar* hangar = HangarOf(game, cell.id); UnderConstruction(hangar)) {
        ShowConstruction(menu, cell, name, hangar->RemainingBuildTime(), hangar->GetRushBuildCost(), builder);
        return;
    }
    cell.SetIsConstructionCell(false);
    SetText(cell.titleText, name);
    ShowLevel(cell, false);
    SetText(cell.desciptionText, menu.Localise(cell.id + "_description", "airfield"));
    if (game.IsHangarUnlocked(cell.id)) {
        cell.SetState(State::maxedOut);
        return;
    }
    SetText(cell.costText, menu.currencyPrefix + Torvane::Ui::UiManager::ShortValue(
                                                     game.GetHangarUnlockPrice(cell.id), "0.##"));
    // Code 0 makes the row upgradeable and 2 makes it cantafford, both with the build description.
    // Code 1 locks it and hides its name. Other codes leave the cell's state as it was.
    switch (game.GetCanUnlockHangar(cell.id)) {
    case 0:
    case 2:
        cell.SetState(game.GetCanUnlockHangar(cell.id) == 0 ? State::upgradeable : State::cantafford);
        SetText(cell.desciptionText, menu.Localise(cell.id + "_build_description", "airfield"));
        break;
    case 1:
        cell.SetState(State::locked);
        SetText(cell.titleText, menu.Localise("hangar_unknown", "airfield"));
        SetText(cell.desciptionText, menu.Localise("hangar_locked", "airfield"));
        break;
    default:
        break;
    }
}

// At the last level it only redraws the page. Otherwise it buys if CanUpgrade agrees and redraws
// this row either way; the 0 is the capacity row's index in AcademyMenu.
void BuyCapacity(GameMenu& menu, UpgradeCell& cell) {
    Template::IdleTemplateGameManager& economy = menu.GameManager();
    if (economy.GetUpgradeLevel(IdleUpgrade::AircrewCapacity) >=
        economy.GetMaximumUpgradeLevel(IdleUpgrade::AircrewCapacity)) {
        menu.UpdateCells();
        return;
    }
    if (economy.CanUpgrade(IdleUpgrade::AircrewCapacity, false)) {
        economy.Upgrade(IdleUpgrade::AircrewCapacity);
        // Logged after the upgrade, so the event carries the level just reached: going from 3 to 4
        // writes "4".
        economy.AnalyticsManager().LogDesignEvent(
            {"Upgrade", AircrewCapacityId,
             std::to_string(economy.GetUpgradeLevel(IdleUpgrade::AircrewCapacity))});
    }
    menu.UpdateCell(cell, 0);
}

// The hangar is looked up before the unlock and may be null. The purchase goes ahead even so, and
// only the camera move is left out.
bool BuyHangar(GameMenu& menu, IdleGameManager& game, UpgradeCell& cell, glm::vec2 position) {
    Hangar* hangar = HangarOf(game, cell.id);
    if (UnderConstruction(hangar))
        return RushHangar(menu, game, cell, position);
    if (game.IsHangarUnlocked(cell.id) || game.Currency() < game.GetHangarUnlockPrice(cell.id))
        return false;
    game.UnlockHangar(cell.id, true);
    if (DragCameraController* camera = game.CameraController(); camera && hangar)
        camera->PanToTarget(hangar->GetTransform(), 1.0f);
    game.AnalyticsManager().LogDesignEvent({"Hangar Unlocked", cell.id, DaysSinceFirstBoot(menu)});
    menu.UpdateCell(cell, cell.Index());
    menu.UpdateCells();
    menu.Close(false);
    return true;
}

bool RushHangar(GameMenu& menu, IdleGameManager& game, UpgradeCell& cell, glm::vec2 position) {
    Airfield* airfield = game.GetAirfield();
    Hangar* hangar = HangarOf(game, cell.id);
    if (!airfield || !UnderConstruction(hangar))
        return false;
    // The order matters: RushHangarCompletion acts as well as answers, so it must not be called
    // until the gems are known to suffice. If it refuses, the menu stays open and nothing is
    // redrawn.
    if (game.HardCurrency() < hangar->GetRushBuildCost() || !airfield->RushHangarCompletion(*hangar))
        return false;
    if (DragCameraController* camera = game.CameraController())
        camera->PanToTarget(hangar->GetTransform(), 1.0f);
    menu.UpdateCells();
    menu.UpdateCell(cell, cell.Index());
    menu.Close(false);
    // The qualified name bypasses the override. A plain BuyPressed on an AcademyMenu would lead
    // back into the hangar purchase.
    menu.GameMenu::BuyPressed(cell, position, cell.Upgrade());
    return true;
}

std::string DaysSinceFirstBoot(const GameMenu& menu) {
    // The first launch is stored as local ticks: 100 ns since 0001-01-01.
    constexpr double TicksPerSecond = 1e7;
    constexpr double EpochTicks = 621355968000000000.0;
    const Engine::Clock& clock = menu.App().GetClock();
    // Local time is put on the stored scale so that the two can be subtracted. At this size a
    // double steps by 128 ticks, about 13 microseconds, which does not matter for whole days.
    const double now =
        (clock.UtcSeconds() + clock.LocalTime().utcOffsetSeconds) * TicksPerSecond + EpochTicks;
    // Text that is not a number makes stod throw, and this starting value then stands, giving 0
    // days.
    double first = now;
    try {
        first =
            std::stod(menu.SaveGameManager().GetString(Template::IdleTemplateGameManager::FirstBootKey, "0"));
    } catch (const std::exception&) {
    }
    // Rounds down to whole days: a first launch 36 hours ago is 1.5 days and counts as 1.
    return MenuText::FourDigits(static_cast<long>(std::floor((now - first) / (TicksPerSecond * 86400))));
}

} // namespace Game::AcademyRows
