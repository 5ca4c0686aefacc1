#pragma once

#include "engine/base/Colour.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "game/menus/ThemeCollection.h"
#include "game/world/buildings/BuildingTheme.h"

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Graphic;
class RectTransform;
class SceneObject;
class SoundAsset;
class TextLabel;
class Transform;
class UiParticles;
} // namespace Engine

namespace Torvane {
class SaveGameManager;
}

namespace Torvane::Ui {
class TorvaneButton;
class TorvaneImage;
} // namespace Torvane::Ui

namespace Template {
class IdleTemplateGameManager;
enum class IdleUpgrade;
} // namespace Template

namespace Game {

class GameMenuController;
class TopPanelColourChanger;
class UpgradeCell;

/// The base of every slide-in menu: the localised pieces of shown numbers, the buy effect, the close
/// button, the colour theme of the menu and of the HUD's top panel, and the rows it buys through.
/// The menu controller sets it up once, then enables and disables it with each slide.
class GameMenu : public Engine::Component {
    VANTREL_TYPE(GameMenu, Engine::Component)
public:
    virtual void Setup(Template::IdleTemplateGameManager& gameManager);
    virtual void OnMenuEnabled();
    virtual void OnMenuDisabled();
    virtual void UpdateCell(UpgradeCell& cell, int index);
    virtual void Close(bool focusingOnBuilding);
    /// Buys what the row offers; the base plays the buy effect and a light haptic and answers true.
    virtual bool BuyPressed(UpgradeCell& cell, glm::vec2 position, Template::IdleUpgrade upgrade);
    virtual void UpdateCells();
    /// The present value of an upgrade of an item, for info panels.
    [[nodiscard]] virtual std::string FormatInfoText(Template::IdleUpgrade upgrade,
                                                     const std::string& itemId);

    void CloseFromClick() { Close(false); }
    /// The buy effect at a position in world units of the screen.
    void TriggerBuyEffect(glm::vec2 position);
    [[nodiscard]] std::string Localise(const std::string& key, const std::string& sheet) const;
    /// The icon shows the theme's icon; the backing, when given, takes its primary colour.
    static void SetIcon(Torvane::Ui::TorvaneImage* image, Engine::Graphic* backing,
                        const BuildingTheme& theme);
    static void SetIcon(Torvane::Ui::TorvaneImage* image, Engine::Graphic* backing,
                        const ThemeCollection::Theme& theme);
    static void SetBackgroundIcon(Torvane::Ui::TorvaneImage* image, const BuildingTheme& theme);
    static void SetBackgroundIcon(Torvane::Ui::TorvaneImage* image, const ThemeCollection::Theme& theme);
    /// Panels, effects and the HUD's top panel take the primary colour; a building theme also colours
    /// the two gradients.
    void SetColourTheme(const BuildingTheme& theme);
    void SetColourTheme(const ThemeCollection::Theme& theme);

    [[nodiscard]] Template::IdleTemplateGameManager& GameManager() const;
    [[nodiscard]] bool HasGameManager() const;
    [[nodiscard]] bool IsFullScreen() const { return fullScreen; }
    [[nodiscard]] int UserData() const { return userData; }
    void SetUserData(int value) { userData = value; }
    [[nodiscard]] Torvane::SaveGameManager& SaveGameManager() const;
    [[nodiscard]] const std::vector<Engine::Ref<UpgradeCell>>& UpgradeCells() const { return upgradeCells; }
    /// The controller that shows this menu; set by the controller when it makes the menu.
    void SetController(GameMenuController* value);
    [[nodiscard]] GameMenuController* Controller() const;
    /// What the menu belongs to in the base, which the camera keeps in view above a menu that leaves
    /// the top of the screen free; none for the others.
    [[nodiscard]] virtual Engine::Transform* ShownInWorld() const { return nullptr; }
    /// While this menu is on screen, the camera shows what it belongs to now.
    void KeepInView() const;

    bool fullScreen = true;
    std::string buyVFX; // template of the buy effect; may be empty
    std::vector<Engine::Ref<Engine::Graphic>> themedPanels;
    std::vector<Engine::Ref<Engine::UiParticles>> themedVFX;
    Engine::Ref<Engine::SoundAsset> closeSoundClip;
    Engine::Ref<TopPanelColourChanger> topPanelColourChanger;
    Engine::Colour topPanelColour = Engine::Colour::FromBytes(0x2F, 0x6F, 0xD0);
    Engine::Ref<Torvane::Ui::TorvaneImage> topPanelImage;
    Engine::Ref<Torvane::Ui::TorvaneImage> topPanelNotchImage;
    Engine::Ref<Engine::Graphic> rightGradientImage;
    Engine::Ref<Engine::Graphic> leftGradientImage;
    Engine::Ref<Engine::SceneObject> arrowContainer;
    std::string currencyPrefix;
    std::string hardCurrencyPrefix;
    std::string multiplierPrefix;
    std::string secondsSuffix;
    std::string lvPrefix;
    std::string percentSuffix;
    std::string capacity1Suffix;
    std::string capacity2Suffix;
    std::string prefabUpgradeCell; // template of the menu's rows
    Engine::Ref<Engine::RectTransform> cellsParent;
    Engine::Ref<Engine::TextLabel> titleText;
    Engine::Ref<Engine::TextLabel> descriptionText;
    Engine::Ref<Engine::Button> closeButton;
    /// The panel over the lower part of the screen, above which the world stays in view; none for a
    /// menu over the whole screen.
    Engine::Ref<Engine::RectTransform> sheet;

protected:
    /// After a purchase: the tutorial's step is tried at once, and when it moved on the row lets go of
    /// its press, so that a held button does not buy on into the next step.
    void AdvanceTutorial(UpgradeCell& cell);
    /// Turns the two gradients to a new pair of colours over a tenth of a second.
    Engine::Routine FadeGradients(Engine::Colour right, Engine::Colour left);
    /// Slides `transform` out by `distance`, calls `halfway`, and slides it back in from the other side.
    void SlideOutAndBack(Engine::Transform& transform, float distance, std::function<void()> halfway);
    /// A row made from `prefabUpgradeCell` under `cellsParent`, appended and given `OnInstantiate`.
    UpgradeCell& CreateCell();
    /// Destroys the first row and takes it out of the list.
    void RemoveFirstCell();
    /// Makes the number of rows `count`: rows added at the end, surplus rows taken from the front.
    void MatchCellCount(std::size_t count);
    void OnCurrencyHasChanged(double previous, double next);
    /// Replaces every text below the menu, inactive ones too, by its localisation on `sheet`: the
    /// template's texts are keys.
    void LocaliseChildTexts(const std::string& sheet);
    /// The world's currency prefixes and the localised pieces of shown values.
    void ReadPrefixes();

    std::vector<Engine::Ref<UpgradeCell>> upgradeCells;

private:
    static void Describe(Engine::TypeBuilder<GameMenu>& type);
    [[nodiscard]] const Engine::SceneObject* BuyEffectPrefab() const;
    void SetThemeColours(Engine::Colour primary);

    Template::IdleTemplateGameManager* gameManager =
        nullptr; // the idle economy, a manager that outlives the scene
    Engine::Ref<GameMenuController> controller;
    int userData = 0;
    std::uint64_t currencySubscription = 0;
    bool subscribed = false;
};

} // namespace Game
