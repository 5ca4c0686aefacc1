#pragma once

#include "engine/types/Register.h"
#include "ui/binding/images/UiImageBinding.h"
#include "ui/binding/layout/UiLayoutBinding.h"
#include "ui/binding/nodes/UiDataStorageNodeAnimate.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/nodes/UiDataStorageNodeImage.h"
#include "ui/binding/nodes/UiDataStorageNodeList.h"
#include "ui/binding/nodes/UiDataStorageNodeText.h"
#include "ui/binding/populators/UiCanvasGroupPopulator.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"
#include "ui/binding/text/UiDataStorageNodeNumberText.h"
#include "ui/binding/transforms/UiDataStorageNodeTransform.h"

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

/// A streak screen: the days played in a row and a grid of games, each with its icon fetched from
/// the network, its high score and whether it was played today.
class UiDataPanelStreak : public Torvane::Ui::UiDataStorageNodePanel {
    VANTREL_TYPE(UiDataPanelStreak, Torvane::Ui::UiDataStorageNodePanel)
public:
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> backButton;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> streakButton;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> uploadButton;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeTransform> gamesSectionTransform;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeAspectRatioFitter> aspectRatioFitter;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeList> pageList;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeList> gridList;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeCell> gameCell;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeNumberText> streakDayCount;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeText> streakDaysText;
    /// A picture node; the screen authors the kind that downloads it.
    Engine::Ref<Torvane::Ui::UiDataStorageNodeRawImage> gameIcon;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeNumberText> gameHighScore;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> gameButton;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeSelectorToggle> gamePlayedToggle;

private:
    static void Describe(Engine::TypeBuilder<UiDataPanelStreak>& type);
};

/// A tips screen: pages of a title and a body, turned by tapping, with the page number and count.
class UiDataPanelTips : public Torvane::Ui::UiDataStorageNodePanel {
    VANTREL_TYPE(UiDataPanelTips, Torvane::Ui::UiDataStorageNodePanel)
public:
    Engine::Ref<Torvane::Ui::UiDataStorageNodeCanvas> rootCanvas;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeCanvasGroup> rootCanvasGroup;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> tapButton;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeText> titleText;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeText> bodyText;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeNumberText> pageNumber;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeNumberText> pageCount;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeSelectorToggle> titleSelector;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeSelectorToggle> pageSelector;

private:
    static void Describe(Engine::TypeBuilder<UiDataPanelTips>& type);
};

} // namespace Template
