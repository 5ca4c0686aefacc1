#pragma once

#include "game/menus/GameMenu.h"

#include <string>
#include <vector>

namespace Engine {
class Carousel;
class InputField;
} // namespace Engine

namespace Game {

class CustomizationData;
class IdleGameManager;

/// The base made the player's own: a field for its name, shown on every name sign, and two
/// carousels of flags and uniforms. The name is kept when editing ends; the flag and the uniform
/// centred when the menu closes are chosen and dress the base at once.
class CustomizationMenu : public GameMenu {
    VANTREL_TYPE(CustomizationMenu, GameMenu)
public:
    void Setup(Template::IdleTemplateGameManager& gameManager) override;
    void OnMenuEnabled() override;
    void Close(bool focusingOnBuilding) override;

    /// The field was tapped: its text empties for a new name.
    void InputFieldSelected();
    /// Editing ended: a name of 2 to 39 characters is kept; any other puts the last one back.
    void SetBaseName(const std::string& name);
    void RefreshBaseName();
    void SetFlag(int index);
    void SetUniform(int index);
    /// Whether a typed name may be kept: 2 to 39 characters, counted as the save's text counts them.
    [[nodiscard]] static bool AcceptableName(const std::string& name);

    Engine::Ref<Engine::TextLabel> baseNameText;
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<CustomizationData> customizationData;
    Engine::Ref<Engine::Carousel> flagListPositionCtrl;
    Engine::Ref<Engine::RectTransform> flaglistBox;
    Engine::Ref<Engine::Carousel> soldierListPositionCtrl;
    Engine::Ref<Engine::RectTransform> soldierListBox;
    Engine::Ref<Engine::TextLabel> baseNameEditText;
    Engine::Ref<Engine::TextLabel> uniformEditText;
    Engine::Ref<Engine::TextLabel> flagEditText;

private:
    static void Describe(Engine::TypeBuilder<CustomizationMenu>& type);
    [[nodiscard]] IdleGameManager* Game() const { return iGameManager; }
    [[nodiscard]] std::string SavedNameOrPrompt() const;
    void ShowName(const std::string& text);
    void RefreshFlag();
    void RefreshUniform();

    IdleGameManager* iGameManager = nullptr; // the game's manager, which outlives the menu
};

} // namespace Game
