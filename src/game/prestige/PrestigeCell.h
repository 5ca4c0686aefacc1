#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Engine {
class Animator;
class TextLabel;
} // namespace Engine

namespace Torvane::Ui {
class TorvaneButton;
}

namespace Template {
class MetaDataStorageIdleWorld;
}

namespace Game {

class IdleGameManager;
class UiAreaPopupDependency;

/// A card that presents one world: its name, its earnings bonus and starting money, and, for a world
/// not played now, the area it waits for and its price.
class PrestigeCell : public Engine::Component {
    VANTREL_TYPE(PrestigeCell, Engine::Component)
public:
    void Setup(IdleGameManager& gameManager, int worldIndex, bool current, bool instant);
    void CheckDependency(bool instant);
    void Refresh(bool instant);
    void SlideOut();
    void SetCurrent();
    void OnSlideOutDone();
    /// Whether the buy button may be pressed: the area is open, the card is not the world played
    /// and the balance covers the price.
    [[nodiscard]] bool CanBuy() const;

    void OnEnabled() override;

    Engine::Ref<Engine::TextLabel> currentTitle;
    Engine::Ref<Engine::TextLabel> nextTitle;
    Engine::Ref<Engine::TextLabel> baseName;
    Engine::Ref<Engine::TextLabel> earnings;
    Engine::Ref<Engine::TextLabel> startingMoney;
    Engine::Ref<UiAreaPopupDependency> dependency;
    Engine::Ref<Torvane::Ui::TorvaneButton> buyButton;
    Engine::Ref<Engine::TextLabel> buyButtonLabel;
    Engine::Ref<Engine::Animator> animator;

private:
    static void Describe(Engine::TypeBuilder<PrestigeCell>& type);
    [[nodiscard]] Engine::Animator* ButtonAnimator() const;

    IdleGameManager* gameManager = nullptr; // the game's manager, which outlives the card
    int worldIndex = 0;
    const Template::MetaDataStorageIdleWorld* world = nullptr;
    bool current = false;
};

} // namespace Game
