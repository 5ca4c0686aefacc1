/*
 * Runs a building's upgrade page: one row for each of its upgrades, and an info panel with a bar
 * that fills towards the next product milestone. Enabling the page takes the manager's current
 * building, and later steps read the building kept here, which Switch replaces when the player
 * moves on. A purchase goes through BuyPressed, which upgrades first and then updates bar, rows,
 * haptics and analytics from the new level. Stored levels start one below the shown ones, so
 * milestone arithmetic subtracts 1 throughout. The bar and the swipe run as routines and check
 * their references again after waiting.
 */
#include "game/menus/BuildingMenu.h"

#include "data/device/HapticFeedback.h"
#include "data/save/SaveGameManager.h"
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
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/widgets/buttons/TorvaneButton.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <algorithm>
#include <glm/common.hpp>

VANTREL_REGISTER(Game::BuildingMenu)

namespace Game {

using Template::IdleUpgrade;

void BuildingMenu::Describe(Engine::TypeBuilder<BuildingMenu>& type) {
    type.Field("productSlider", &BuildingMenu::productSlider)
        .Field("productMilestone", &BuildingMenu::productMilestone)
        .Field("previousMilestone", &BuildingMenu::previousMilestone)
        .Field("multiplierText", &BuildingMenu::multiplierText);
}

namespace {

using MenuText::SetText;

// Tells how far value lies from a to b: 9, 24 and 14 give 5/15, a third. Equal ends give 0 instead
// of a division by zero. The result is not limited to 0 to 1, so callers clamp it.
float InverseLerp(float a, float b, float value) { return a == b ? 0.0f : (value - a) / (b - a); }

} // namespace

Building* BuildingMenu::GetBuilding() const { return building.Get(); }

Engine::Transform* BuildingMenu::ShownInWorld() const {
    return building ? &building->GetTransform() : nullptr;
}

std::string BuildingMenu::AreaName() const {
    return building ? Template::Name(building->GetAreaId()) : std::string();
}

void BuildingMenu::Setup(Template::IdleTemplateGameManager& manager) {
    SetUpArrows(manager, "change_activity");
}

// The building is taken first, since everything below reads it; without one the page is left
// unfilled. UpdateInfoPanel must come before the cells are set up, because it computes the
// milestones that SetUpCell uses for the bar.
void BuildingMenu::OnMenuEnabled() {
    GameMenu::OnMenuEnabled();
    building = Engine::Ref<Building>(GameManager().CurrentBuilding());
    vfxUnlockStartIndex = 0;
    vfxUnlockNum = 0;
    if (!building)
        return;
    MatchRows(building->IdleUpgrades().size());
    UpdateInfoPanel();
    const std::vector<IdleUpgrade>& upgrades = building->IdleUpgrades();
    // Indexing upgrades by the cell's position relies on MatchRows having left no more cells than
    // there are upgrades.
    for (std::size_t i = 0; i < upgradeCells.size(); ++i)
        if (UpgradeCell* cell = upgradeCells[i].Get())
            SetUpCell(*cell, upgrades[i]);
    // The prefix has to be in place before UpdateCells at the end, which writes it in front of the
    // prices.
    currencyPrefix = GameManager().GetWorldCurrencyPrefix(GameManager().World());
    SetInfoPanelBool(false);
    if (Engine::SceneObject* arrows = arrowContainer.Get()) {
        const BuildingsController* controller = building->GetBuildingsController();
        // The arrows need somewhere to lead, so they stay hidden until more than one area is
        // built. They are also hidden for BusStop.
        arrows->SetActive(building->GetAreaId() != Template::AreaId::BusStop && controller &&
                          controller->GetNumAreasBuilt() > 1);
    }
    UpdateCells();
}

// The pair holds the milestone before the level and the one after it, as shown levels. When the
// economy has none the pair is 0 and 0, so callers need not handle a missing value.
std::pair<int, int> BuildingMenu::Milestones(int level) const {
    return GameManager()
        .GetMilestones(IdleUpgrade::Product, AreaName(), level)
        .value_or(std::pair<int, int>{0, 0});
}

void BuildingMenu::WriteMilestoneTexts() {
    SetText(productMilestone, lvPrefix + std::to_string(milestones.second));
    SetText(previousMilestone, lvPrefix + std::to_string(milestones.first));
    SetText(
        multiplierText,
        GameManager().GetWorldCurrencyPrefix(GameManager().World()) + multiplierPrefix +
            GameManager().GetUpgradeLevelDisplayMultiplier(IdleUpgrade::Product, AreaName()).value_or("") +
            "%");
}

void BuildingMenu::UpdateInfoPanel() {
    if (!building)
        return;
    const std::string area = AreaName();
    SetText(titleText, Localise(area, "buildings"));
    SetText(descriptionText, Localise(area + "_description", "buildings"));
    const BuildingTheme theme = GameManager().GetBuildingTheme(building->GetAreaId());
    SetIcon(infoPanelIcon.Get(), infoPanelIconBacking.Get(), theme);
    SetBackgroundIcon(inforPanelBackgroundImage.Get(), theme);
    SetColourTheme(theme);
    milestones = Milestones(GameManager().GetUpgradeLevel(IdleUpgrade::Product, area));
    WriteMilestoneTexts();
    // Passing true twice lets the bar move without a purchase and puts it at its value without the
    // gradual fill.
    UpdateSlider(true, true);
}

void BuildingMenu::SetUpCell(UpgradeCell& cell, IdleUpgrade upgrade) {
    const std::string area = AreaName();
    cell.Setup(*this, area, upgrade, true, true);
    const std::string name = Template::Name(upgrade);
    SetText(cell.titleText, Localise(name, "idle"));
    SetText(cell.desciptionText, Localise(name + "_description", "idle"));
    WriteMilestoneTexts();
    if (upgrade == IdleUpgrade::Product) {
        const int level = GameManager().GetUpgradeLevel(IdleUpgrade::Product, area);
        // With milestones 10 and 25 and a stored level of 14, the bar runs from 9 to 24 and stands
        // at a third. The max keeps the lower end at 0 when there is no earlier milestone.
        if (Engine::Slider* slider = productSlider.Get())
            slider->SetValue(
                glm::clamp(InverseLerp(static_cast<float>(std::max(0, milestones.first - 1)),
                                       static_cast<float>(milestones.second - 1), static_cast<float>(level)),
                           0.0f, 1.0f));
        SetInfoPanelBool(false);
    }
}

// The effect for capacity bought on this visit is held back until the menu goes away, then played
// once for the whole run of purchases. Clearing the counters keeps it from playing again at the
// next closing.
void BuildingMenu::OnMenuDisabled() {
    GameMenu::OnMenuDisabled();
    if (vfxUnlockNum > 0)
        if (Building* current = GameManager().CurrentBuilding())
            current->PlayCapacityVFX(vfxUnlockStartIndex, vfxUnlockNum);
    vfxUnlockStartIndex = 0;
    vfxUnlockNum = 0;
}

void BuildingMenu::Close(bool focusingOnBuilding) {
    (void)focusingOnBuilding;
    // The caller's flag is ignored, and the base is told false every time.
    GameMenu::Close(false);
}

void BuildingMenu::UpdateCells() {
    GameMenu::UpdateCells();
    if (!building || !GameManager().GetAreaUnlocked(building->GetAreaId()))
        return;
    for (std::size_t i = 0; i < upgradeCells.size(); ++i)
        if (UpgradeCell* cell = upgradeCells[i].Get())
            UpdateCell(*cell, static_cast<int>(i), false);
    const std::vector<IdleUpgrade>& upgrades = building->IdleUpgrades();
    if (Engine::Slider* slider = productSlider.Get())
        if (Engine::Transform* parent = slider->GetTransform().Parent())
            parent->GetSceneObject().SetActive(
                std::find(upgrades.begin(), upgrades.end(), IdleUpgrade::Product) != upgrades.end());
}

// Does nothing for a building whose area is still locked. The index must be a valid position in
// the building's upgrades, as at() throws for any other.
void BuildingMenu::UpdateCell(UpgradeCell& cell, int index, bool canTriggerMilestone) {
    (void)canTriggerMilestone;
    if (!building || !GameManager().GetAreaUnlocked(building->GetAreaId()))
        return;
    Template::IdleTemplateGameManager& economy = GameManager();
    const IdleUpgrade upgrade = building->IdleUpgrades().at(static_cast<std::size_t>(index));
    const std::string area = AreaName();
    const int level = economy.GetUpgradeLevel(cell.Upgrade(), area);
    const int maximum = economy.GetMaximumUpgradeLevel(cell.Upgrade(), area);
    StatCell* line = StatLine(index);
    if (upgrade == IdleUpgrade::PremiumProductMultiplier) {
        // The price is written only below the maximum level. At the maximum the old text stays in
        // the label, and the maxedOut state set below marks the row.
        if (level < maximum)
            SetText(cell.costText, hardCurrencyPrefix + Torvane::Ui::UiManager::ShortValue(
                                                            economy.GetUpgradeCost(upgrade, area), "0.##"));
        SetText(cell.levelText,
                "+ " + MenuText::Fixed(economy.GetUpgradeLevelDisplayMultiplierDouble(upgrade, area), 2) +
                    percentSuffix);
        if (line)
            line->GetSceneObject().SetActive(false);
    } else {
        if (level < maximum)
            SetText(cell.costText, currencyPrefix + Torvane::Ui::UiManager::ShortValue(
                                                        economy.GetUpgradeCost(upgrade, area), "0.##"));
        SetText(cell.levelText,
                lvPrefix + " " + MenuText::General(economy.GetUpgradeLevelDisplay(upgrade, area)));
        if (line) {
            line->GetSceneObject().SetActive(true);
            line->UpdateStatCell(GetUpgradeIconSprite(upgrade), FormatInfoText(upgrade, area),
                                 GetUpgradeBackingColor(upgrade));
        }
    }
    // Below the maximum, any refusal from CanUpgrade shows as cantafford; maxedOut comes from the
    // levels alone.
    if (level < maximum)
        cell.SetState(economy.CanUpgrade(upgrade, area, false) ? UpgradeCell::UpgradeState::upgradeable
                                                               : UpgradeCell::UpgradeState::cantafford);
    else
        cell.SetState(UpgradeCell::UpgradeState::maxedOut);
    SetUpgradeIcon(cell.icon.Get(), cell.iconBacking.Get(), cell.Upgrade());
}

// Returns false only at the maximum level. A purchase that cannot be made now returns true without
// changing anything, so true does not prove that something was bought.
bool BuildingMenu::BuyPressed(UpgradeCell& cell, glm::vec2 position, IdleUpgrade upgrade) {
    Template::IdleTemplateGameManager& economy = GameManager();
    const std::string area = cell.id;
    if (economy.GetUpgradeLevel(upgrade, area) >= economy.GetMaximumUpgradeLevel(upgrade, area)) {
        UpdateCells();
        return false;
    }
    if (!economy.CanUpgrade(upgrade, area, false))
        return true;
    economy.Upgrade(upgrade, area);
    AdvanceTutorial(cell);
    if (building) {
        // Only a Product purchase moves the bar. For other upgrades the first argument is false
        // and UpdateSlider returns at once.
        UpdateSlider(upgrade == IdleUpgrade::Product, false);
        UpdateCells();
    }
    TriggerBuyEffect(position);
    const int level = economy.GetUpgradeLevel(upgrade, area);
    using Style = Torvane::HapticFeedback::ImpactStyle;
    if (upgrade == IdleUpgrade::Product) {
        const auto [last, next] = Milestones(level);
        // The feedback grows as the next milestone nears. With the next one at 25, stored levels
        // from 19 give Heavy, 14 to 18 give Medium, and lower ones Light.
        Torvane::HapticFeedback::ImpactVibrate(level >= next - 6    ? Style::Heavy
                                               : level >= next - 11 ? Style::Medium
                                                                    : Style::Light);
        // Milestones count shown levels, one above the stored one: this purchase reached `last`.
        // The held buy stops here and the panel celebrates; the bar already shows the stretch full.
        if (level == last - 1) {
            if (Torvane::Ui::TorvaneButton* button = cell.buyButton.Get())
                button->Release();
            MileStoneReached();
        }
    } else {
        Torvane::HapticFeedback::ImpactVibrate(Style::Light);
    }
    // Notes the first level reached and counts the purchases after it. Buying up to levels 4, 5
    // and 6 in one visit leaves a start of 4 and a count of 3 for OnMenuDisabled.
    if (upgrade == IdleUpgrade::ProcessingCapacity1) {
        if (vfxUnlockNum == 0)
            vfxUnlockStartIndex = level;
        ++vfxUnlockNum;
    }
    economy.AnalyticsManager().LogDesignEvent({"Upgrade", Template::Name(upgrade), std::to_string(level)});
    return true;
}

void BuildingMenu::UpdateSlider(bool canTriggerMilestone, bool updatesInstantly) {
    if (!canTriggerMilestone || !building)
        return;
    const int level = GameManager().GetUpgradeLevel(IdleUpgrade::Product, AreaName());
    std::pair<int, int> pair = Milestones(level);
    // A purchase that has just reached a milestone already gets the next stretch's pair. Asking
    // for the level before gives back the finished stretch: at stored level 9 with a milestone at
    // 10, the upper end is 9 and the bar stands full.
    if (level > 0 && pair.first == level + 1)
        pair = Milestones(level - 1);
    milestones = pair;
    const float fraction =
        glm::clamp(InverseLerp(static_cast<float>(pair.first - 1), static_cast<float>(pair.second - 1),
                               static_cast<float>(level)),
                   0.0f, 1.0f);
    WriteMilestoneTexts();
    // The earlier fill is stopped before a new one starts, or both would write to the same slider
    // with different targets.
    if (!lerpSliderCoroutine.IsNull())
        StopRoutine(lerpSliderCoroutine);
    lerpSliderCoroutine = {};
    float target = 0;
    if (fraction == 0) {
        MileStoneReached();
        target = 1;
    } else {
        const Engine::Slider* slider = productSlider.Get();
        // A bar already in place needs no routine, so the panel's animation is not started again.
        if (slider && slider->Value() == fraction)
            return;
        // Small progress is drawn as at least a twentieth of the bar: a fraction of 0.02 becomes
        // 0.05.
        target = std::max(0.05f, fraction);
    }
    lerpSliderCoroutine = StartRoutine(LerpSlider(target, updatesInstantly));
}

Engine::Routine BuildingMenu::LerpSlider(float target, bool updatesInstantly) {
    if (Engine::Slider* slider = productSlider.Get()) {
        if (target != 0) {
            SetInfoPanelBool(true);
            if (updatesInstantly) {
                slider->SetValue(target);
            } else {
                // This loop only fills upwards. When the new target lies below the bar, as after a
                // finished stretch, it is skipped and the bar is set to the target directly.
                while (productSlider && productSlider->Value() < target) {
                    const float bar = productSlider->Value();
                    // The fill slows as it nears its target: with half the bar to go it moves at
                    // 0.4 of a bar per second, and close to the end at about 0.3. Unscaled time
                    // keeps that pace whatever the game's time scale.
                    const float speed = glm::mix(0.3f, 0.5f, target - bar);
                    productSlider->SetValue(std::min(
                        target, bar + speed * static_cast<float>(App().GetTime().unscaledDeltaTime)));
                    co_await Engine::NextFrame();
                }
                // The slider may have gone during the wait for a frame, so it is tested again
                // before each use.
                if (productSlider)
                    productSlider->SetValue(target);
            }
        } else {
            slider->SetValue(0);
        }
    }
    // The panel keeps its upgrade look for a quarter of a second after the bar arrives, then the
    // flag is cleared.
    co_await Engine::RealSeconds(0.25);
    SetInfoPanelBool(false);
    co_await Engine::NextFrame();
}

void BuildingMenu::MileStoneReached() {
    if (Engine::Animator* animator = infoPanelAnimator.Get())
        animator->SetTrigger("Milestone");
}

void BuildingMenu::SetInfoPanelBool(bool value) const {
    if (Engine::Animator* animator = infoPanelAnimator.Get())
        animator->SetBool("Upgrade_Product", value);
}

// A save without this key counts as not seen.
bool BuildingMenu::SeenWarBuildingPopup() const {
    return SaveGameManager().GetBoolean(SeenWarBuildlingPopupKey, false);
}

void BuildingMenu::SetSeenWarBuildingPopup(bool value) {
    SaveGameManager().SetBoolean(SeenWarBuildlingPopupKey, value);
}

// The building is replaced before the swipe starts, because the swipe reads its theme, texts and
// rows from this field.
void BuildingMenu::Switch(bool right) {
    if (!building)
        return;
    Building& next =
        right ? GameManager().GetNextBuilding(*building) : GameManager().GetPreviousBuilding(*building);
    building = Engine::Ref<Building>(&next);
    StartRoutine(Swipe(right));
    Torvane::HapticFeedback::ImpactVibrate(Torvane::HapticFeedback::ImpactStyle::Light);
}

Engine::Routine BuildingMenu::Swipe(bool right) {
    const float width = Engine::UiSystem::Of(App()).ScreenSize().x;
    // Going right sends the content left: on a screen 1080 wide the distance is -1080.
    const float distance = right ? -width : width;
    // The panel's texts change in the callback, not here, so the old building's texts stay until
    // the slide calls back. The callback holds a reference it can test, as the menu may be gone by
    // then.
    if (Engine::Animator* panel = infoPanelAnimator.Get())
        SlideOutAndBack(panel->GetTransform(), distance, [self = Engine::Ref<BuildingMenu>(this)] {
            if (BuildingMenu* menu = self.Get())
                menu->UpdateInfoPanel();
        });
    if (!building)
        co_return;
    const BuildingTheme theme = GameManager().GetBuildingTheme(building->GetAreaId());
    const Engine::RoutineHandle fade =
        StartRoutine(FadeGradients(theme.primaryColour, theme.secondaryColour));
    // The rows wait for the colour fade to end. The building and each cell are tested again in the
    // loop, since either may have gone during a wait.
    co_await Engine::Finished(fade);
    for (std::size_t i = 0; i < upgradeCells.size(); ++i) {
        UpgradeCell* cell = upgradeCells[i].Get();
        if (!cell || !building)
            continue;
        // BuyPressed takes the area from the cell's id, so a row that kept the old id would buy
        // upgrades for the building just left.
        cell->id = AreaName();
        UpdateCell(*cell, static_cast<int>(i), false);
        SlideOutAndBack(cell->GetTransform(), distance, {});
        // The pause staggers the rows, so each starts its slide a tenth of a second after the one
        // before.
        co_await Engine::Seconds(0.1);
    }
}

} // namespace Game
