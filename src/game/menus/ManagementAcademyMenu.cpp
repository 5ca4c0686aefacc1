/*
 * Runs a menu whose two pages share one list of rows; UserData holds the page, 0 for Management
 * and 1 for Academy. SetupUI gives the rows their ids, then UpdateCells sorts and redraws them,
 * again each second while the menu is open. An arrow press goes through ChangePage to the Swipe
 * routine, which rebuilds the page halfway through the slide. From the press to that rebuild
 * pageChanging holds back UpdateCells and BuyPressed, as ids and UserData may disagree. Purchases
 * branch on the page, then on the row's id.
 */
#include "game/menus/ManagementAcademyMenu.h"

#include "data/device/HapticFeedback.h"
#include "data/save/SaveGameManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenRunner.h"
#include "engine/app/Application.h"
#include "engine/app/Clock.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/menus/AcademyRows.h"
#include "game/menus/ManagementCell.h"
#include "game/menus/MenuImages.h"
#include "game/menus/MenuText.h"
#include "game/menus/TopPanelColourChanger.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingState.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/camera/DragCameraController.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/manager/BaseTemplateGameManager.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <algorithm>
#include <cmath>
#include <functional>

VANTREL_REGISTER(Game::ManagementAcademyMenu)
VANTREL_ENUM(Game::ManagementAcademyMenu::MenuType, Management, Academy)

namespace Game {

using Template::AreaId;
using Template::IdleUpgrade;
using State = UpgradeCell::UpgradeState;

namespace {

using AcademyRows::AircrewCapacityId;

using MenuText::SetText;

} // namespace

// Leaves out hangarIDs, updatePanel, stringBuilder and pageChanging, which the menu fills itself
// while it runs.
void ManagementAcademyMenu::Describe(Engine::TypeBuilder<ManagementAcademyMenu>& type) {
    type.Field("themes", &ManagementAcademyMenu::themes)
        .Field("infoPanelAnimator", &ManagementAcademyMenu::infoPanelAnimator)
        .Field("infoPanelIcon", &ManagementAcademyMenu::infoPanelIcon)
        .Field("infoPanelIconBacking", &ManagementAcademyMenu::infoPanelIconBacking)
        .Field("inforPanelBackgroundImage", &ManagementAcademyMenu::inforPanelBackgroundImage)
        .Field("changeBuildingText", &ManagementAcademyMenu::changeBuildingText)
        .Field("rightButton", &ManagementAcademyMenu::rightButton)
        .Field("leftButton", &ManagementAcademyMenu::leftButton);
}

void ManagementAcademyMenu::Setup(Template::IdleTemplateGameManager& manager) {
    GameMenu::Setup(manager);
    SetText(changeBuildingText, Localise("change_building", "idle"));
    if (Engine::Button* left = leftButton.Get())
        left->onClick.Subscribe(Token(), [this] { ScrollLeft(); });
    if (Engine::Button* right = rightButton.Get())
        right->onClick.Subscribe(Token(), [this] { ScrollRight(); });
}

void ManagementAcademyMenu::OnMenuEnabled() {
    GameMenu::OnMenuEnabled();
    // A flag still set from a swipe before the menu closed would make UpdateCells below skip the
    // rows.
    pageChanging = false;
    // The rows need their ids before UpdateCells can sort and draw them. UpdatePanel waits a
    // second before its first pass, so the direct call below gives the first picture.
    SetupUI();
    updatePanel = StartRoutine(UpdatePanel());
    UpdateCells();
}

void ManagementAcademyMenu::OnMenuDisabled() {
    if (!updatePanel.IsNull())
        StopRoutine(updatePanel);
    // The handle is emptied so that a second disable does not stop a routine that has already been
    // stopped.
    updatePanel = {};
    GameMenu::OnMenuDisabled();
}

void ManagementAcademyMenu::ScrollLeft() { ChangePage(false); }
void ManagementAcademyMenu::ScrollRight() { ChangePage(true); }

// Both arrows lead to the other page, as there are only two; `right` just sets the direction of
// the slide. UserData may pass the last page for a moment: from Academy it goes from 1 to 2, and 2
// % 2 sends Swipe to 0, Management. Swipe writes the reduced value back before it rebuilds the
// page.
void ManagementAcademyMenu::ChangePage(bool right) {
    SetUserData(UserData() + 1);
    // Until the page is rebuilt its cells still hold the old page's ids.
    pageChanging = true;
    StartRoutine(Swipe(right, UserData() % 2));
    Torvane::HapticFeedback::ImpactVibrate(Torvane::HapticFeedback::ImpactStyle::Light);
}

void ManagementAcademyMenu::ApplyPageTheme(const std::string& name) {
    const BuildingTheme theme = GameManager().GetBuildingTheme(name);
    SetIcon(infoPanelIcon.Get(), infoPanelIconBacking.Get(), theme);
    SetBackgroundIcon(inforPanelBackgroundImage.Get(), theme);
    SetColourTheme(theme);
}

// Works from UserData alone, so it must hold 0 or 1 by now: with another value, the rows and texts
// stay as they were, and only the scroll position and the top panel's colour are reset.
void ManagementAcademyMenu::SetupUI() {
    if (UserData() == static_cast<int>(MenuType::Management)) {
        SetText(titleText, Localise("management", "buildings"));
        SetText(descriptionText, Localise("management_description", "buildings"));
        ApplyPageTheme("Management");
        const std::vector<std::string> areas = GameManager().GetAreas();
        // The loop indexes upgradeCells without a bounds check, so the count has to be matched
        // first. All rows get the same upgrade; the menu tells them apart by their id.
        MatchCellCount(areas.size());
        for (std::size_t i = 0; i < areas.size(); ++i)
            if (UpgradeCell* cell = upgradeCells[i].Get())
                cell->Setup(*this, areas[i], IdleUpgrade::AircrewCapacity, false, false);
    } else if (UserData() == static_cast<int>(MenuType::Academy)) {
        ApplyPageTheme("Academy");
        auto* game = dynamic_cast<IdleGameManager*>(&GameManager());
        // With another kind of manager the list is empty and the page holds just the aircrew
        // capacity row.
        hangarIDs = game ? game->GetHangarsList() : std::vector<std::string>{};
        // One row more than there are hangars: the capacity takes row 0 and hangar i takes row i +
        // 1, so three hangars need four rows. This order lasts until SortCells next runs.
        MatchCellCount(hangarIDs.size() + 1);
        if (UpgradeCell* cell = upgradeCells[0].Get())
            cell->Setup(*this, AircrewCapacityId, IdleUpgrade::AircrewCapacity, true, true);
        for (std::size_t i = 0; i < hangarIDs.size(); ++i)
            if (UpgradeCell* cell = upgradeCells[i + 1].Get())
                cell->Setup(*this, hangarIDs[i], IdleUpgrade::AircrewCapacity, false, false);
        SetText(titleText, Localise("academy", "airfield"));
        SetText(descriptionText, Localise("academy_description", "airfield"));
    }
    if (auto* scroll = GetSceneObject().GetComponentInChildren<Engine::ScrollRect>(true))
        scroll->SetVerticalNormalizedPosition(1);
    if (TopPanelColourChanger* changer = topPanelColourChanger.Get())
        changer->ResetColour();
}

// Draws nothing for a row that is not a ManagementCell, nor while UserData is 2 after an arrow
// press on the Academy page.
void ManagementAcademyMenu::UpdateCell(UpgradeCell& cell, int index) {
    auto* managementCell = dynamic_cast<ManagementCell*>(&cell);
    if (!managementCell)
        return;
    if (UserData() == static_cast<int>(MenuType::Academy))
        UpdateAcademyCell(*managementCell, index);
    else if (UserData() == static_cast<int>(MenuType::Management))
        UpdateManagementCell(*managementCell);
}

// The sort comes before the drawing, so that a row's place in upgradeCells, its sibling index and
// the index given to UpdateCell agree.
void ManagementAcademyMenu::UpdateCells() {
    GameMenu::UpdateCells();
    // An arrow press on Management makes UserData 1 at once, while the rows still hold area ids;
    // without this return those ids would be drawn as hangars.
    if (pageChanging)
        return;
    SortCells();
    for (std::size_t i = 0; i < upgradeCells.size(); ++i)
        if (UpgradeCell* cell = upgradeCells[i].Get()) {
            cell->GetTransform().SetSiblingIndex(static_cast<int>(i));
            UpdateCell(*cell, static_cast<int>(i));
        }
}

// Reorders upgradeCells itself, so an index into it names a row only until the next sort. The
// sorts are stable: rows of equal price keep their order and do not swap places at each refresh.
void ManagementAcademyMenu::SortCells() {
    Template::IdleTemplateGameManager& economy = GameManager();
    if (UserData() == static_cast<int>(MenuType::Academy)) {
        auto* game = dynamic_cast<IdleGameManager*>(&economy);
        if (!game)
            return;
        // The aircrew capacity first, then the hangars still to build by price, then the built ones.
        const auto rank = [game](const std::string& id) {
            return id == AircrewCapacityId ? 0 : game->GetHangarBuilt(id) ? 2 : 1;
        };
        // With hangar A unbuilt at 500, B built at 100 and C unbuilt at 200, the order is
        // capacity, C, A, B: the rank decides first, and the price only within a rank.
        std::stable_sort(upgradeCells.begin(), upgradeCells.end(),
                         [&](const Engine::Ref<UpgradeCell>& a, const Engine::Ref<UpgradeCell>& b) {
                             const int aRank = rank(a->id), bRank = rank(b->id);
                             if (aRank != bRank)
                                 return aRank < bRank;
                             // The capacity has no hangar price to look up, and a sort needs an
                             // element compared with itself to give false.
                             if (aRank == 0)
                                 return false;
                             return game->GetHangarUnlockPrice(a->id) < game->GetHangarUnlockPrice(b->id);
                         });
        return;
    }
    if (UserData() != static_cast<int>(MenuType::Management))
        return;
    const BuildingsController* controller = economy.BuildingsController();
    // An id that names no area, or an area without a building, counts as not built and sorts among
    // the rows still to buy.
    auto built = [&](const std::string& id) {
        const std::optional<AreaId> area = Template::ParseAreaId(id);
        const Building* building = controller && area ? controller->GetBuildingById(*area) : nullptr;
        return building && building->Built();
    };
    // Unbuilt areas come first, cheapest on top: costs of 900 and 400 unbuilt and 300 built give
    // 400, 900, 300.
    std::stable_sort(upgradeCells.begin(), upgradeCells.end(),
                     [&](const Engine::Ref<UpgradeCell>& a, const Engine::Ref<UpgradeCell>& b) {
                         const bool aBuilt = built(a->id), bBuilt = built(b->id);
                         if (aBuilt != bBuilt)
                             return !aBuilt;
                         return economy.GetAreaUnlockCost(a->id) < economy.GetAreaUnlockCost(b->id);
                     });
}

// Writes the common texts and icon first, then lets the area's state overwrite what differs. An id
// that names no area leaves the row as it was.
void ManagementAcademyMenu::UpdateManagementCell(ManagementCell& cell) {
    Template::IdleTemplateGameManager& economy = GameManager();
    const std::optional<AreaId> area = Template::ParseAreaId(cell.id);
    if (!area)
        return;
    const std::string name = Localise(cell.id, "buildings");
    SetText(cell.titleText, name);
    AcademyRows::ShowLevel(cell, false);
    SetText(cell.desciptionText, Localise(cell.id + "_description", "buildings"));
    SetIcon(cell.icon.Get(), cell.iconBacking.Get(), economy.GetBuildingTheme(*area));
    BuildingsController* controller = economy.BuildingsController();
    Building* building = controller ? controller->GetBuildingById(*area) : nullptr;
    // Tested before the unlock: an area that is both unlocked and under construction would
    // otherwise be shown as maxedOut and lose its offer to finish at once.
    if (UnderConstruction(building)) {
        AcademyRows::ShowConstruction(*this, cell, name, building->RemainingBuildTime(),
                                      building->GetRushBuildCost(), stringBuilder);
        return;
    }
    // The row may have shown a construction at its last drawing, so the mark is taken off before
    // either of the outcomes below.
    cell.SetIsConstructionCell(false);
    if (economy.GetAreaUnlocked(*area)) {
        cell.SetState(State::maxedOut);
        return;
    }
    const std::string price =
        currencyPrefix + Torvane::Ui::UiManager::ShortValue(economy.GetAreaUnlockCost(cell.id), "0.##");
    using Unlock = Template::IdleTemplateGameManager::AreaUnlockState;
    // The two open states share their texts and differ only in whether the price can be paid.
    switch (economy.CanUnlockArea(cell.id, false)) {
    case Unlock::CanUnlock:
    case Unlock::TooExpensive:
        cell.SetState(economy.CanUnlockArea(cell.id, false) == Unlock::CanUnlock ? State::upgradeable
                                                                                 : State::cantafford);
        SetText(cell.costText, price);
        SetText(cell.desciptionText, Localise(cell.id + "_description", "buildings"));
        break;
    // The real name and description written above are replaced, so the player sees the price but
    // not what the area is. They return by themselves, since each drawing writes them again.
    case Unlock::PreviousLocked:
        cell.SetState(State::locked);
        SetText(cell.costText, price);
        SetText(cell.titleText, Localise("area_unknown", "buildings"));
        SetText(cell.desciptionText, Localise("area_locked", "buildings"));
        break;
    }
}

void ManagementAcademyMenu::UpdateAcademyCell(ManagementCell& cell, int index) {
    (void)index;
    // The capacity row needs no IdleGameManager; a hangar row does, and is left unchanged without
    // one.
    if (cell.id == AircrewCapacityId)
        AcademyRows::ShowCapacity(*this, cell, themes.Get());
    else if (auto* game = dynamic_cast<IdleGameManager*>(&GameManager()))
        AcademyRows::ShowHangar(*this, *game, cell, themes.Get(), stringBuilder);
}

bool ManagementAcademyMenu::BuyHangarRushPressed(UpgradeCell& cell, glm::vec2 position) {
    auto* game = dynamic_cast<IdleGameManager*>(&GameManager());
    return game && AcademyRows::RushHangar(*this, *game, cell, position);
}

// The result tells ManagementCell::TriggerBuy whether to play its "Bought" animation. An area is
// bought when the currency at least equals its cost: 500 buys an area of 500, 499 does not.
bool ManagementAcademyMenu::BuyPressed(UpgradeCell& cell, glm::vec2 position, IdleUpgrade upgrade) {
    // While the page swipes its rows still name the old page's items: a press then buys nothing.
    if (pageChanging)
        return false;
    GameMenu::BuyPressed(cell, position, upgrade);
    Template::IdleTemplateGameManager& economy = GameManager();
    if (UserData() == static_cast<int>(MenuType::Academy)) {
        if (cell.id != AircrewCapacityId) {
            auto* game = dynamic_cast<IdleGameManager*>(&economy);
            return game && AcademyRows::BuyHangar(*this, *game, cell, position);
        }
        // The result is false whether or not the capacity was raised, so TriggerBuy does not set
        // "Bought" for this row.
        AcademyRows::BuyCapacity(*this, cell);
        return false;
    }
    const std::optional<AreaId> area = Template::ParseAreaId(cell.id);
    if (!area)
        return false;
    BuildingsController* controller = economy.BuildingsController();
    Building* building = controller ? controller->GetBuildingById(*area) : nullptr;
    // The same button serves both purchases; for a building under construction the press is a
    // rush, which is tested against the hard currency instead of the soft one.
    if (UnderConstruction(building))
        return BuyRushPressed(cell, position);
    // A second tap while the camera flies to the new area, or one on an area bought already, buys nothing.
    if (economy.GetAreaUnlocked(cell.id) || economy.Currency() < economy.GetAreaUnlockCost(cell.id))
        return false;
    economy.UnlockArea(cell.id);
    // The callback may run only after the camera's pan, so it holds a Ref: if the building has
    // gone by then, the effect is skipped.
    Engine::Ref<Building> unlocked(building);
    Template::IdleTemplateGameManager* manager = &economy;
    FocusOn(*area, [manager, unlocked] {
        manager->GameMenuHasClosed();
        if (Building* live = unlocked.Get())
            live->PlayUnlockVFX();
    });
    // An unlock moves this row in the order and may change the state of others, so the whole list
    // is redrawn.
    UpdateCells();
    economy.AnalyticsManager().LogDesignEvent(
        {"Area Unlocked", cell.id, AcademyRows::DaysSinceFirstBoot(*this)});
    economy.AnalyticsManager().LogUpgradeInterval(Template::TemplateAnalyticsManager::UpgradeType::Unlock,
                                                  Template::BaseTemplateGameManager::CurrencyType::Soft);
    UpdateCell(cell, cell.Index());
    Close(true);
    return true;
}

// Refuses unless the row's area has a building in construction and the hard currency covers the
// cost; a balance equal to the cost is enough.
bool ManagementAcademyMenu::BuyRushPressed(UpgradeCell& cell, glm::vec2 position) {
    Template::IdleTemplateGameManager& economy = GameManager();
    const std::optional<AreaId> area = Template::ParseAreaId(cell.id);
    BuildingsController* controller = economy.BuildingsController();
    Building* building = controller && area ? controller->GetBuildingById(*area) : nullptr;
    if (!building || building->BuildState() != BuildingState::Building)
        return false;
    if (economy.HardCurrency() < building->GetRushBuildCost())
        return false;
    controller->RushBuildingCompletion(*building);
    FocusOn(*area, nullptr);
    UpdateCells();
    UpdateCell(cell, cell.Index());
    Close(false);
    GameMenu::BuyPressed(cell, position, cell.Upgrade());
    return true;
}

bool ManagementAcademyMenu::UnderConstruction(const Building* building) {
    // Only the construction mode builds over time: elsewhere an unlocked area is built at once and no
    // building is ever in this state.
    return building && building->BuildState() == BuildingState::Building;
}

// Without a building or a camera there is no pan to wait for, and the completion runs at once, so
// BuyPressed's call to GameMenuHasClosed is not lost. The completion may be null.
void ManagementAcademyMenu::FocusOn(AreaId area, std::function<void()> completion) {
    BuildingsController* controller = GameManager().BuildingsController();
    Building* building = controller ? controller->GetBuildingById(area) : nullptr;
    auto* camera = GameManager().CameraController();
    if (building && camera)
        camera->PanToTarget(building->GetTransform(), 1.0f, std::move(completion));
    else if (completion)
        completion();
}

// Has no end of its own: OnMenuDisabled stops it through the updatePanel handle. It keeps prices,
// build times and order current while the player just looks.
Engine::Routine ManagementAcademyMenu::UpdatePanel() {
    while (true) {
        co_await Engine::RealSeconds(1);
        UpdateCells();
    }
}

// Slides the info panel out, rebuilds the page, slides the panel in from the other side, then
// sends the rows after it one by one.
Engine::Routine ManagementAcademyMenu::Swipe(bool right, int nextType) {
    constexpr double SlideSeconds = 0.2;
    const float width = Engine::UiSystem::Of(App()).ScreenSize().x;
    // On a screen 1080 wide, the right arrow gives -1080: the panel leaves to -1080, jumps to 1080
    // and slides on to 0.
    const float distance = right ? -width : width;
    // Looked up from nextType, since UserData may not hold the new page's number yet.
    const BuildingTheme theme = GameManager().GetBuildingTheme(
        nextType == static_cast<int>(MenuType::Management) ? "Management" : "Academy");
    // Held as a Ref and fetched again after the wait, in case the panel is destroyed meanwhile.
    Engine::Ref<Engine::Transform> panel(infoPanelAnimator ? &infoPanelAnimator->GetTransform() : nullptr);
    if (Engine::Transform* live = panel.Get()) {
        const glm::vec3 start = live->LocalPosition();
        App().Tweens().MoveLocal(*live, {distance, start.y, start.z}, SlideSeconds);
    }
    // Started before the wait, so the colours change while the panel moves; the handle lets the
    // rows wait for its end further down.
    const Engine::RoutineHandle fade =
        StartRoutine(FadeGradients(theme.primaryColour, theme.secondaryColour));
    co_await Engine::Seconds(SlideSeconds);
    // UserData must be back at 0 or 1 before SetupUI reads it, and pageChanging may clear only
    // once the rows have their new ids.
    SetUserData(nextType);
    SetupUI();
    pageChanging = false;
    if (Engine::Transform* live = panel.Get()) {
        const glm::vec3 start = live->LocalPosition();
        live->SetLocalPosition({std::round(-distance), start.y, start.z});
        App().Tweens().MoveLocal(*live, {0, start.y, start.z}, SlideSeconds);
    }
    co_await Engine::Finished(fade);
    // Indexed afresh on each pass, because UpdateCells can reorder the vector during the wait
    // below, which would upset a reference kept across it.
    for (std::size_t i = 0; i < upgradeCells.size(); ++i) {
        // Another arrow pressed while the rows slide in has changed the page again: its own swipe
        // fills the rows once they are rebuilt.
        if (pageChanging)
            co_return;
        UpgradeCell* cell = upgradeCells[i].Get();
        if (!cell)
            continue;
        UpdateCell(*cell, static_cast<int>(i));
        // Not awaited, so the slides overlap: rows start about 0.1 s apart and each takes 0.4 s,
        // so the first is ending as the fifth starts.
        StartRoutine(SlideCell(Engine::Ref<Engine::Transform>(&cell->GetTransform()), distance));
        co_await Engine::Seconds(0.1);
    }
}

Engine::Routine ManagementAcademyMenu::SlideCell(Engine::Ref<Engine::Transform> cell, float distance) {
    constexpr double SlideSeconds = 0.2;
    if (Engine::Transform* live = cell.Get()) {
        const glm::vec3 start = live->LocalPosition();
        App().Tweens().MoveLocal(*live, {distance, start.y, start.z}, SlideSeconds);
    }
    co_await Engine::Seconds(SlideSeconds);
    // The position is read again after the wait, so a height the row was given meanwhile is kept;
    // only x jumps to the far side.
    if (Engine::Transform* live = cell.Get()) {
        const glm::vec3 start = live->LocalPosition();
        live->SetLocalPosition({-distance, start.y, start.z});
        App().Tweens().MoveLocal(*live, {0, start.y, start.z}, SlideSeconds);
    }
}

} // namespace Game
