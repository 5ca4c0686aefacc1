#pragma once

#include "engine/base/Event.h"
#include "game/menus/GameMenu.h"

#include <string>
#include <vector>

namespace Torvane::Ui {
class TorvaneButton;
}

namespace Game {

class PrestigeCell;

/// Explains the restart, shows the income bonus the wars have earned so far, and restarts the base
/// from its button; the toast follows once the menu has slid away.
class PrestigeMenu : public GameMenu {
    VANTREL_TYPE(PrestigeMenu, GameMenu)
public:
    void Setup(Template::IdleTemplateGameManager& gameManager) override;
    void OnMenuEnabled() override;
    /// The restart button: the base starts again and the menu closes.
    void OnBuy();
    /// The bonus text: the bonus prefix, "+", the percentage the wars add and "%".
    [[nodiscard]] static std::string RewardText(const std::string& bonusPrefix, double multiplier);

    Engine::Ref<Engine::TextLabel> rewardText;
    Engine::Ref<Engine::TextLabel> currentBonusText;
    Engine::Ref<Engine::TextLabel> bodyText;
    Engine::Ref<Engine::TextLabel> buttonText;
    Engine::Ref<Torvane::Ui::TorvaneButton> prestigeButton;
    std::vector<Engine::Ref<PrestigeCell>> cells;

private:
    static void Describe(Engine::TypeBuilder<PrestigeMenu>& type);
    void OnTransitionDone(GameMenu* menu);

    Engine::SubscriptionId transitionSubscription = 0;
    bool waitingForTransition = false;
};

/// Shown after a restart: names the base the player runs now and its earnings bonus.
class PrestigeToast : public GameMenu {
    VANTREL_TYPE(PrestigeToast, GameMenu)
public:
    void Setup(Template::IdleTemplateGameManager& gameManager) override;
    void OnMenuEnabled() override;
    /// The toast's button, which is its close button.
    void CloseMenu() { Close(false); }
    /// A product value factor as the bonus it gives, in whole percent: 1.5 is 50.
    [[nodiscard]] static int BonusPercent(double productValueMultiplier);

    Engine::Ref<Engine::TextLabel> baseName;
    Engine::Ref<Engine::TextLabel> buttonText;

private:
    static void Describe(Engine::TypeBuilder<PrestigeToast>& type);
};

} // namespace Game
