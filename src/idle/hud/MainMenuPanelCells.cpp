// The cells of the HUD's menu lists.

#include "idle/hud/MainMenuPanel.h"

namespace Template {

using Torvane::Ui::UiDataStorageNodeButton;
using Torvane::Ui::UiDataStorageNodeEnable;
using Torvane::Ui::UiDataStorageNodeNumberText;
using Torvane::Ui::UiDataStorageNodeParticlePrefab;
using Torvane::Ui::UiDataStorageNodeText;

// Binds one cloned menu cell to the setters the HUD uses on it. The constructor takes the template
// nodes recorded in the panel's data and looks up their counterparts inside this cell, so
// `PanelData` must be set before a cell is made. Each setter then resolves its reference again and
// does nothing when the node is absent, which lets cell layouts leave out parts.
// `WorldButton::Update` builds on these setters to show whether a world is locked, active or open
// to travel.
IdleTemplateGameManager::MainMenuPanel::Button::Button(MainMenuPanel& panel,
                                                       Torvane::Ui::UiDataStorageNodeCell& cell)
    : Panel(&panel), Cell(&cell) {
    const UiDataPanelIdleMainMenu& data = *panel.PanelData;
    UiButton =
        Engine::Ref<UiDataStorageNodeButton>(cell.FindNode<UiDataStorageNodeButton>(data.menuButton.Get()));
    Title =
        Engine::Ref<UiDataStorageNodeText>(cell.FindNode<UiDataStorageNodeText>(data.menuButtonTitle.Get()));
    Subtitle = Engine::Ref<UiDataStorageNodeText>(
        cell.FindNode<UiDataStorageNodeText>(data.menuButtonSubtitle.Get()));
    Level = Engine::Ref<UiDataStorageNodeNumberText>(
        cell.FindNode<UiDataStorageNodeNumberText>(data.menuButtonLevel.Get()));
    LevelName = Engine::Ref<UiDataStorageNodeText>(
        cell.FindNode<UiDataStorageNodeText>(data.menuButtonLevelName.Get()));
    Cost = Engine::Ref<UiDataStorageNodeNumberText>(
        cell.FindNode<UiDataStorageNodeNumberText>(data.menuButtonCost.Get()));
    Enable = Engine::Ref<UiDataStorageNodeEnable>(
        cell.FindNode<UiDataStorageNodeEnable>(data.menuButtonEnable.Get()));
    PressEffect = Engine::Ref<UiDataStorageNodeParticlePrefab>(
        cell.FindNode<UiDataStorageNodeParticlePrefab>(data.menuButtonPressEffect.Get()));
    // Subscribed only when the cell has both a button and an effect. The handler captures a copy
    // of the reference, not the `Button`, and resolves it on each press, so an effect that has
    // gone is skipped.
    if (UiDataStorageNodeButton* button = UiButton.Get(); button && PressEffect.Get())
        button->pressedAction.Subscribe(button->Token(), [effect = PressEffect] {
            if (UiDataStorageNodeParticlePrefab* live = effect.Get())
                live->Trigger();
        });
}

void IdleTemplateGameManager::MainMenuPanel::Button::SetSubtitleString(const std::string& text) {
    if (UiDataStorageNodeText* node = Subtitle.Get())
        node->text.SetValue(text);
}

// Unsets the value instead of writing an empty text, the same way `SetCurrentLevelName` treats an
// empty name.
void IdleTemplateGameManager::MainMenuPanel::Button::ClearSubtitleString() {
    if (UiDataStorageNodeText* node = Subtitle.Get())
        node->text.Unset();
}

void IdleTemplateGameManager::MainMenuPanel::Button::SetCurrentLevel(double level) {
    if (UiDataStorageNodeNumberText* node = Level.Get())
        node->SetNumber(level);
}

void IdleTemplateGameManager::MainMenuPanel::Button::SetCurrentLevelName(const std::string& name) {
    UiDataStorageNodeText* node = LevelName.Get();
    if (!node)
        return;
    if (name.empty())
        node->text.Unset();
    else
        node->text.SetValue(name);
}

void IdleTemplateGameManager::MainMenuPanel::Button::SetUpgradeCost(double cost) {
    if (UiDataStorageNodeNumberText* node = Cost.Get())
        node->SetNumber(cost);
}

// Switches only how the cost is formatted. The number itself still comes from `SetUpgradeCost`,
// and passing false brings the formatting back.
void IdleTemplateGameManager::MainMenuPanel::Button::SetMaximum(bool maximum) {
    if (UiDataStorageNodeNumberText* node = Cost.Get())
        node->SetBypassFormatting(maximum);
}

void IdleTemplateGameManager::MainMenuPanel::Button::SetVisible(bool visible) {
    if (UiDataStorageNodeEnable* node = Enable.Get())
        node->SetEnabled(visible);
}

// Affects presses only and leaves the cell on screen; `SetVisible` works through the separate
// enable node.
void IdleTemplateGameManager::MainMenuPanel::Button::SetEnabled(bool enabled) {
    if (UiDataStorageNodeButton* node = UiButton.Get())
        node->pressEnabled.SetValue(enabled);
}

bool IdleTemplateGameManager::MainMenuPanel::WorldButton::Update() {
    IdleTemplateGameManager& manager = GameManager();
    if (!manager.GetWorldUnlocked(World())) {
        // The level is shown one higher than the manager returns it: 4 appears as 5.
        if (UiDataStorageNodeNumberText* node = UnlockLevel.Get())
            node->SetNumber(manager.GetWorldUnlockLevel(World()) + 1);
        if (UiDataStorageNodeSelectorIdleUnlock* node = Selector.Get())
            node->SetCurrentState(UiDataStorageNodeSelectorIdleUnlock::State::Locked);
        return false;
    }
    if (UiDataStorageNodeSelectorIdleUnlock* node = Selector.Get())
        node->SetCurrentState(UiDataStorageNodeSelectorIdleUnlock::State::Unlocked);
    // Reached only for unlocked worlds. With world 2 active, cell 2 gets false and cell 3 gets
    // true, and the same value is written to the button and returned.
    const bool other = World() != ActiveWorld();
    SetEnabled(other);
    return other;
}

} // namespace Template
