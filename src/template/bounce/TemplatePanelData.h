#pragma once

#include "engine/types/Register.h"
#include "ui/binding/nodes/UiDataStorageNodeAnimate.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/nodes/UiDataStorageNodeImage.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

#include <string>
#include <vector>

namespace Template {

/// A sprite value that keeps the name of its sprite, shown beside it in editors.
class UiDataStorageNodeNamedSpriteValue : public Torvane::Ui::UiDataStorageNodeSpriteValue {
    VANTREL_TYPE(UiDataStorageNodeNamedSpriteValue, Torvane::Ui::UiDataStorageNodeSpriteValue)
public:
    [[nodiscard]] const std::string& SpriteName() const { return spriteName; }
    void SetSpriteName(std::string value) { spriteName = std::move(value); }
    /// The base name, " (", the sprite name and ")".
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeNamedSpriteValue>& type);

    std::string spriteName;
};

/// The screen of a bonus offer: its canvas, its entrance animation and two buttons.
class UiDataPanelBonus : public Torvane::Ui::UiDataStorageNodePanel {
    VANTREL_TYPE(UiDataPanelBonus, Torvane::Ui::UiDataStorageNodePanel)
public:
    Engine::Ref<Torvane::Ui::UiDataStorageNodeCanvas> rootCanvas;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeAnimate> bonusAnimate;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> closeButton;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> proceedButton;

private:
    static void Describe(Engine::TypeBuilder<UiDataPanelBonus>& type);
};

/// The in-game screen: whether room is kept for the banner.
class UiDataPanelInGame : public Torvane::Ui::UiDataStorageNodePanel {
    VANTREL_TYPE(UiDataPanelInGame, Torvane::Ui::UiDataStorageNodePanel)
public:
    Engine::Ref<Torvane::Ui::UiDataStorageNodeSelectorToggle> bannerSelector;

private:
    static void Describe(Engine::TypeBuilder<UiDataPanelInGame>& type);
};

} // namespace Template
