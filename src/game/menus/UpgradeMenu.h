#pragma once

#include "engine/base/Colour.h"
#include "game/menus/GameMenu.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class Transform;
} // namespace Engine

namespace Game {

class StatCell;

/// A menu of one place of the base with rows of upgrades: each row's icon and colour come from an
/// upgrade theme, an info panel holds one statistic line per row, and two arrows switch to the
/// previous or next place without closing.
class UpgradeMenu : public GameMenu {
    VANTREL_TYPE(UpgradeMenu, GameMenu)
public:
    struct UpgradeTheme {
        Template::IdleUpgrade upgrade{};
        Engine::Colour background;
        std::string icon;            // sprite name; empty takes the place's own icon where it has one
        std::string backgroundImage; // sprite name
        static void Describe(Engine::RecordBuilder<UpgradeTheme>& record);
    };

    /// The previous or next place, which the camera then shows above the menu.
    void ScrollLeft();
    void ScrollRight();

    /// The theme's icon (or the place's own); an InvalidOperationError "No Icon For Upgrade ..."
    /// when no theme matches.
    [[nodiscard]] std::string GetUpgradeIconSprite(Template::IdleUpgrade upgrade) const;
    [[nodiscard]] Engine::Colour GetUpgradeBackingColor(Template::IdleUpgrade upgrade) const;
    /// The first matching theme, else the first of all.
    void SetUpgradeIcon(Torvane::Ui::TorvaneImage* image, Torvane::Ui::TorvaneImage* backing,
                        Template::IdleUpgrade upgrade) const;
    [[nodiscard]] const std::vector<Engine::Ref<StatCell>>& StatCells() const { return statCells; }

    std::vector<UpgradeTheme> upgradeThemes;
    std::string prefabStatCell; // template of the statistic lines
    Engine::Ref<Torvane::Ui::TorvaneImage> infoPanelIcon;
    Engine::Ref<Torvane::Ui::TorvaneImage> infoPanelIconBacking;
    Engine::Ref<Engine::Transform> infoTextsParent;
    Engine::Ref<Torvane::Ui::TorvaneImage> inforPanelBackgroundImage;
    Engine::Ref<Engine::Animator> infoPanelAnimator;
    std::string popupPrefab;
    Engine::Ref<Engine::TextLabel> changeBuildingText;
    Engine::Ref<Engine::Button> rightButton;
    Engine::Ref<Engine::Button> leftButton;

protected:
    /// The base's set-up, the arrows wired to Switch, and their caption from the idle sheet's key.
    void SetUpArrows(Template::IdleTemplateGameManager& gameManager, const std::string& captionKey);
    /// Makes as many rows, each with its statistic line, as there are upgrades.
    void MatchRows(std::size_t count);
    /// The statistic line of a row, if it has one.
    [[nodiscard]] StatCell* StatLine(int index) const;
    /// Moves to the previous or next place.
    virtual void Switch(bool right) = 0;
    /// The icon of the place shown, for themes without one of their own.
    [[nodiscard]] virtual std::string PlaceIcon() const { return {}; }

private:
    static void Describe(Engine::TypeBuilder<UpgradeMenu>& type);
    [[nodiscard]] const UpgradeTheme* FindTheme(Template::IdleUpgrade upgrade) const;

    std::vector<Engine::Ref<StatCell>> statCells;
};

} // namespace Game
