/*
 * Runs the entrance menu, where each open gate has an upgrade row and a separate fixed row buys
 * the next gate. The economy's Input3Modifier level is the single source for how many rows exist:
 * RefreshList matches the list to it, binds each row to a gate by index, then hands over to
 * UpdateCells for texts, costs and states. A press goes through BuyPressed, which asks the economy
 * to upgrade, refreshes what changed, logs the purchase and leaves the effect and vibration to the
 * base menu. Setup has to run first, because nearly everything here reads the economy through
 * GameManager.
 */
#include "game/menus/EntranceMenu.h"

#include "data/device/HapticFeedback.h"
#include "data/save/SaveGameManager.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/menus/MenuImages.h"
#include "game/menus/MenuText.h"
#include "game/menus/UpgradeCell.h"
#include "game/world/buildings/Building.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <algorithm>
#include <functional>

VANTREL_REGISTER(Game::EntranceMenu)

namespace Game {

using Template::AreaId;
using Template::IdleUpgrade;

namespace {

// A gate holds this many recruits; the economy fixes the gate capacity at the same number.
constexpr int GateSpaces = 8;

using MenuText::SetText;

/// The rows' states keep unaffordable rows from buying; a purchase that still reaches the economy
/// short of currency is refused there, and the press ends with nothing bought.
bool TryUpgrade(const std::function<void()>& upgrade) {
    // Only InvalidOperationError counts as a refusal; any other exception passes through to the
    // caller. The callers skip their refresh, logging and buy effect when this returns false.
    try {
        upgrade();
        return true;
    } catch (const Engine::InvalidOperationError&) {
        return false;
    }
}

} // namespace

void EntranceMenu::UpgradeTheme::Describe(Engine::RecordBuilder<UpgradeTheme>& record) {
    record.Field("upgrade", &UpgradeTheme::upgrade)
        .Field("background", &UpgradeTheme::background)
        .Field("icon", &UpgradeTheme::icon);
}

// The strings are the names the fields are registered under, separate from the member names. The
// info lines, the building and the made flag are left out because Setup fills them at run time.
void EntranceMenu::Describe(Engine::TypeBuilder<EntranceMenu>& type) {
    type.Field("gateCell", &EntranceMenu::gateCell)
        .Field("upgradeThemes", &EntranceMenu::upgradeThemes)
        .Field("prefabTextInfo", &EntranceMenu::prefabTextInfo)
        .Field("infoPanelIcon", &EntranceMenu::infoPanelIcon)
        .Field("infoPanelIconBacking", &EntranceMenu::infoPanelIconBacking)
        .Field("infoTextsParent", &EntranceMenu::infoTextsParent)
        .Field("infoPanelAnimator", &EntranceMenu::infoPanelAnimator);
}

// Relies on the gate values of AreaId being consecutive and starting at Gate_01: row 0 gives
// Gate_01 and row 2 gives the value two after it. Inserting another area between the gates would
// bind rows to the wrong one.
AreaId EntranceMenu::GateOfRow(std::size_t row) {
    return static_cast<AreaId>(static_cast<int>(AreaId::Gate_01) + static_cast<int>(row));
}

void EntranceMenu::Setup(Template::IdleTemplateGameManager& manager) {
    // The base goes first because it stores the manager that Localise and GameManager need, and it
    // empties the row list that RefreshList then fills.
    GameMenu::Setup(manager);
    if (Engine::SceneObject* arrows = arrowContainer.Get())
        arrows->SetActive(false);
    // The flag keeps a repeated Setup from adding a second pair of info lines.
    if (!infoTextsMade) {
        const Engine::SceneObject* prefab = App().GetResources().LoadTemplate(prefabTextInfo);
        if (!prefab)
            throw Engine::KeyNotFoundError("There is no info line template '" + prefabTextInfo + "'");
        Engine::Transform* parent = infoTextsParent ? infoTextsParent.Get() : &GetTransform();
        // A copy without a text label is not recorded, so infoTexts can end up shorter than two;
        // UpdateCells checks the size before it indexes.
        for (int i = 0; i < 2; ++i)
            if (auto* line = Engine::Instantiate(*prefab, parent).GetComponent<Engine::TextLabel>())
                infoTexts.emplace_back(*line);
        infoTextsMade = true;
    }
    building = Engine::Ref<Building>(manager.CurrentBuilding());
    if (GateCell* row = gateCell.Get()) {
        row->OnInstantiate();
        SetUpCell(*row, AreaId::Entrance);
    }
    RefreshList();
    UpdateCells();
}

// Entrance stands for the fixed row that buys gates, so that row carries Input3Modifier. Any other
// area is taken as a gate whose row carries Input3Rate and whose name doubles as item id and text
// key. BuyPressed later picks its branch by that upgrade.
void EntranceMenu::SetUpCell(UpgradeCell& cell, AreaId gateId) {
    if (gateId == AreaId::Entrance) {
        cell.Setup(*this, "Entrance", IdleUpgrade::Input3Modifier, false, false);
        SetText(cell.titleText, Localise("buy_gate", "buildings"));
        SetText(cell.desciptionText, Localise("buy_gate_description", "buildings"));
        return;
    }
    const std::string gate = Template::Name(gateId);
    cell.Setup(*this, gate, IdleUpgrade::Input3Rate, true, true);
    SetText(cell.titleText, Localise(gate, "buildings"));
    SetText(cell.desciptionText, FormatGateDescription(gateId));
}

// Built from the economy's current time for this gate, so the text goes stale after an upgrade;
// UpdateCells therefore writes it again on each refresh.
std::string EntranceMenu::FormatGateDescription(AreaId gate) {
    return Localise("Input3Rate", "idle") + ": " +
           MenuText::Fixed(GameManager().GetTime(IdleUpgrade::Input3Rate, Template::Name(gate)), 2) +
           secondsSuffix;
}

void EntranceMenu::RefreshList() {
    // The first gate is open at level 0, hence the added one: level 2 means three open gates and
    // three rows.
    const auto open =
        static_cast<std::size_t>(GameManager().GetUpgradeLevel(IdleUpgrade::Input3Modifier)) + 1;
    // Rows are dropped from the front, which shifts the remaining ones to lower indices. That does
    // no harm, since the loop below binds every live row to its gate again.
    while (upgradeCells.size() > open)
        RemoveFirstCell();
    while (upgradeCells.size() < open)
        CreateCell();
    for (std::size_t i = 0; i < upgradeCells.size(); ++i)
        if (UpgradeCell* cell = upgradeCells[i].Get())
            SetUpCell(*cell, GateOfRow(i));
    UpdateCells();
}

Engine::Transform* EntranceMenu::ShownInWorld() const {
    // Checked first because GameManager throws before Setup, while this query simply answers null.
    Building* entrance = HasGameManager() ? GameManager().CurrentBuilding() : nullptr;
    return entrance ? &entrance->GetTransform() : nullptr;
}

void EntranceMenu::OnMenuEnabled() {
    GameMenu::OnMenuEnabled();
    // The gate count may have changed while the menu was closed, so the rows are matched again on
    // each opening.
    RefreshList();
    SetText(titleText, Localise("Entrance", "buildings"));
    SetText(descriptionText, Localise("Entrance_description", "buildings"));
    const BuildingTheme theme = GameManager().GetBuildingTheme(AreaId::Entrance);
    SetIcon(infoPanelIcon.Get(), infoPanelIconBacking.Get(), theme);
    SetColourTheme(theme);
    if (Engine::Animator* animator = infoPanelAnimator.Get())
        animator->SetBool("Upgrade_Product", false);
}

void EntranceMenu::SetColourTheme(const BuildingTheme& theme) {
    // The entrance keeps its gradients: only panels, effects and the top panel follow the theme.
    const Engine::Colour right = rightGradientImage ? rightGradientImage->GetColour() : theme.primaryColour;
    // Both gradient colours must be read before the base call, which overwrites them with the
    // theme's. Where an image is missing the fallback colour is never applied.
    const Engine::Colour left = leftGradientImage ? leftGradientImage->GetColour() : theme.secondaryColour;
    GameMenu::SetColourTheme(theme);
    if (rightGradientImage)
        rightGradientImage->SetColour(right);
    if (leftGradientImage)
        leftGradientImage->SetColour(left);
}

void EntranceMenu::SetUpgradeIcon(Torvane::Ui::TorvaneImage* image, Torvane::Ui::TorvaneImage* backing,
                                  IdleUpgrade upgrade) const {
    // This early return also makes front() below valid, since an empty vector has no first
    // element.
    if (upgradeThemes.empty())
        return;
    const auto found = std::find_if(upgradeThemes.begin(), upgradeThemes.end(),
                                    [&](const UpgradeTheme& theme) { return theme.upgrade == upgrade; });
    const UpgradeTheme& theme = found == upgradeThemes.end() ? upgradeThemes.front() : *found;
    if (backing)
        backing->SetColour(theme.background);
    MenuImages::SetSprite(image, theme.icon);
}

// Runs after a purchase, on list changes and, through the base class, whenever currency rises. It
// changes no row count, so a newly bought gate needs RefreshList instead.
void EntranceMenu::UpdateCells() {
    GameMenu::UpdateCells();
    Template::IdleTemplateGameManager& economy = GameManager();
    for (std::size_t i = 0; i < upgradeCells.size(); ++i) {
        UpgradeCell* cell = upgradeCells[i].Get();
        if (!cell)
            continue;
        const AreaId gate = GateOfRow(i);
        const std::string name = Template::Name(gate);
        SetText(cell->titleText, Localise(name, "buildings"));
        SetText(cell->desciptionText, FormatGateDescription(gate));
        SetText(cell->levelText,
                lvPrefix + MenuText::General(economy.GetUpgradeLevelDisplay(IdleUpgrade::Input3Rate, name)));
        // The level is compared with the maximum first, so a full gate shows as maxed out rather
        // than unaffordable. Below the maximum, CanUpgrade decides between the other two states.
        if (economy.GetUpgradeLevel(IdleUpgrade::Input3Rate, name) <
            economy.GetMaximumUpgradeLevel(IdleUpgrade::Input3Rate, name)) {
            cell->SetState(economy.CanUpgrade(IdleUpgrade::Input3Rate, name, false)
                               ? UpgradeCell::UpgradeState::upgradeable
                               : UpgradeCell::UpgradeState::cantafford);
            SetText(cell->costText,
                    currencyPrefix + Torvane::Ui::UiManager::ShortValue(
                                         economy.GetUpgradeCost(IdleUpgrade::Input3Rate, cell->id), "0.##"));
        } else {
            cell->SetState(UpgradeCell::UpgradeState::maxedOut);
        }
        SetUpgradeIcon(cell->icon.Get(), cell->iconBacking.Get(), cell->Upgrade());
    }
    if (GateCell* row = gateCell.Get()) {
        // The two calls differ only in the last argument: a refusal with true is shown as maxed
        // out, while a refusal with false alone is shown as too expensive.
        if (economy.CanUpgrade(IdleUpgrade::Input3Modifier, true)) {
            SetText(row->costText,
                    currencyPrefix + Torvane::Ui::UiManager::ShortValue(
                                         economy.GetUpgradeCost(IdleUpgrade::Input3Modifier), "0.##"));
            row->SetState(economy.CanUpgrade(IdleUpgrade::Input3Modifier, false)
                              ? UpgradeCell::UpgradeState::upgradeable
                              : UpgradeCell::UpgradeState::cantafford);
        } else {
            row->SetState(UpgradeCell::UpgradeState::maxedOut);
        }
        SetUpgradeIcon(row->icon.Get(), row->iconBacking.Get(), row->Upgrade());
    }
    // Both lines are written together or not at all. At level 2 the first one gets 3 as its open
    // count, followed by the economy's gate cap.
    if (infoTexts.size() >= 2) {
        const int open = economy.GetUpgradeLevel(IdleUpgrade::Input3Modifier) + 1;
        SetText(infoTexts[0], MenuText::Fill(Localise("gates_unlocked", "buildings"),
                                             {std::to_string(open), std::to_string(economy.GetGatesCap())}));
        SetText(infoTexts[1],
                MenuText::Fill(Localise("gates_spaces", "buildings"), {std::to_string(GateSpaces)}));
    }
}

// Returns false when nothing was bought, and then no effect plays and nothing is logged. The level
// is checked against the maximum before the economy is asked, and a press on a full row refreshes
// the rows so that their states catch up.
bool EntranceMenu::BuyPressed(UpgradeCell& cell, glm::vec2 position, IdleUpgrade upgrade) {
    Template::IdleTemplateGameManager& economy = GameManager();
    if (upgrade == IdleUpgrade::Input3Modifier) {
        if (economy.GetUpgradeLevel(upgrade) >= economy.GetMaximumUpgradeLevel(upgrade)) {
            UpdateCells();
            return false;
        }
        if (!TryUpgrade([&] { economy.Upgrade(upgrade); }))
            return false;
        // A bought gate needs a new row, so the whole list is refreshed here, whereas a rate
        // upgrade below only needs UpdateCells. The fixed row behind cell is not part of
        // upgradeCells, so the reference stays good.
        RefreshList();
        // Logged after the upgrade, so the event carries the new level: buying from level 2
        // reports 3.
        economy.AnalyticsManager().LogDesignEvent(
            {"Gate Unlocked", std::to_string(economy.GetUpgradeLevel(upgrade))});
    } else {
        if (economy.GetUpgradeLevel(upgrade, cell.id) >= economy.GetMaximumUpgradeLevel(upgrade, cell.id)) {
            UpdateCells();
            return false;
        }
        if (!TryUpgrade([&] { economy.Upgrade(upgrade, cell.id); }))
            return false;
        UpdateCells();
        economy.AnalyticsManager().LogDesignEvent(
            {"Upgrade", Template::Name(upgrade), std::to_string(economy.GetUpgradeLevel(upgrade, cell.id))});
    }
    return GameMenu::BuyPressed(cell, position, upgrade);
}

} // namespace Game
