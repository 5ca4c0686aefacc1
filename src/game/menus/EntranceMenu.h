#pragma once

#include "engine/base/Colour.h"
#include "game/menus/GameMenu.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class Transform;
} // namespace Engine

namespace Template {
enum class AreaId;
}

namespace Game {

class Building;
class GateCell;

/// The menu of the base's entrance: one row per open gate, each making that gate check recruits in
/// faster, a fixed row that buys the next gate, and two lines on how many gates are open and how many
/// recruits each holds.
class EntranceMenu : public GameMenu {
    VANTREL_TYPE(EntranceMenu, GameMenu)
public:
    struct UpgradeTheme {
        Template::IdleUpgrade upgrade{};
        Engine::Colour background;
        std::string icon; // sprite name
        static void Describe(Engine::RecordBuilder<UpgradeTheme>& record);
    };

    void Setup(Template::IdleTemplateGameManager& gameManager) override;
    void OnMenuEnabled() override;
    bool BuyPressed(UpgradeCell& cell, glm::vec2 position, Template::IdleUpgrade upgrade) override;
    void UpdateCells() override;
    [[nodiscard]] Engine::Transform* ShownInWorld() const override;

    /// Sets a gate's row up, or the gate row for `Entrance`.
    void SetUpCell(UpgradeCell& cell, Template::AreaId gateId);
    [[nodiscard]] std::string FormatGateDescription(Template::AreaId gate);
    /// One row per open gate, in gate order.
    void RefreshList();
    void SetColourTheme(const BuildingTheme& theme);
    /// The first matching theme, else the first of all.
    void SetUpgradeIcon(Torvane::Ui::TorvaneImage* image, Torvane::Ui::TorvaneImage* backing,
                        Template::IdleUpgrade upgrade) const;
    [[nodiscard]] const std::vector<Engine::Ref<Engine::TextLabel>>& InfoTexts() const { return infoTexts; }

    Engine::Ref<GateCell> gateCell;
    std::vector<UpgradeTheme> upgradeThemes;
    std::string prefabTextInfo; // template of the info lines
    Engine::Ref<Torvane::Ui::TorvaneImage> infoPanelIcon;
    Engine::Ref<Torvane::Ui::TorvaneImage> infoPanelIconBacking;
    Engine::Ref<Engine::Transform> infoTextsParent;
    Engine::Ref<Engine::Animator> infoPanelAnimator;

private:
    static void Describe(Engine::TypeBuilder<EntranceMenu>& type);
    [[nodiscard]] static Template::AreaId GateOfRow(std::size_t row);

    Engine::Ref<Building> building;
    std::vector<Engine::Ref<Engine::TextLabel>> infoTexts;
    bool infoTextsMade = false;
};

} // namespace Game
