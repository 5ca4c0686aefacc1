#pragma once

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

namespace Engine {
class Animator;
class RecyclingList;
class ScrollRect;
class SceneObject;
class SoundAsset;
class TextLabel;
} // namespace Engine

namespace Torvane::Ui {
class TorvaneButton;
class TorvaneImage;
} // namespace Torvane::Ui

namespace Template {
enum class IdleUpgrade;
}

namespace Game {

class GameMenu;

/// A row with a buy button: its widgets, its four looks, and a press handling that buys on release,
/// or, when the row holds to buy, at the press and again on every repeat while the finger stays.
class UpgradeCell : public Engine::Component {
    VANTREL_TYPE(UpgradeCell, Engine::Component)
public:
    enum class UpgradeState : std::int32_t { locked = 0, upgradeable = 1, cantafford = 2, maxedOut = 3 };

    void Setup(GameMenu& gameMenu, const std::string& itemId, Template::IdleUpgrade upgrade, bool showLevel,
               bool holdToBuy);

    [[nodiscard]] virtual bool Affordable() const { return true; }
    virtual void OnInstantiate();
    virtual void OnCleared();
    virtual void OnPressStarted(bool startedValid);
    virtual void CannotAfford() {}
    virtual void UpdateState();
    virtual void TriggerBuy();

    /// A recycling list gives the row a data index.
    void ScrollCellIndex(int index);
    /// A recycling list takes the row back.
    void CellCleared();
    /// Ends the press as if the finger had lifted off the row: the pressed look goes, a held row
    /// stops buying, and the real lift buys nothing (the tutorial moving on after a purchase).
    void OnPointerUp();

    [[nodiscard]] UpgradeState State() const { return state; }
    void SetState(UpgradeState value);
    [[nodiscard]] int Index() const { return index; }
    [[nodiscard]] GameMenu* GetGameMenu() const;
    [[nodiscard]] Template::IdleUpgrade Upgrade() const;
    [[nodiscard]] bool CanHoldBuy() const { return canHoldBuy; }
    [[nodiscard]] bool Initialised() const { return initialised; }

    Engine::Event<> BuySucceeded;
    Engine::Event<> BuyFailed;

    std::string id; // the item the row acts on
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::TextLabel> titleText;
    Engine::Ref<Engine::TextLabel> desciptionText;
    Engine::Ref<Engine::TextLabel> costText;
    Engine::Ref<Engine::TextLabel> levelText;
    Engine::Ref<Torvane::Ui::TorvaneImage> icon;
    Engine::Ref<Torvane::Ui::TorvaneImage> iconBacking;
    Engine::Ref<Torvane::Ui::TorvaneImage> levelIcon;
    Engine::Ref<Engine::SceneObject> locked;
    Engine::Ref<Engine::SceneObject> unlocked;
    Engine::Ref<Engine::SceneObject> upgradable;
    Engine::Ref<Engine::SceneObject> maxedOut;
    Engine::Ref<Torvane::Ui::TorvaneButton> buyButton;
    Engine::Ref<Engine::SceneObject> badge;
    Engine::Ref<Engine::TextLabel> badgeText;
    Engine::Ref<Engine::TextLabel> lockedText;
    bool canHoldBuy = false;
    Engine::Ref<Engine::SoundAsset> buySound;
    Engine::Ref<Engine::SoundAsset> buyFailedSound;
    float maxBuyFrequency = 0.25f;      // seconds: purchases closer than this raise the pitch
    float minBuyFailedFrequency = 0.3f; // seconds between failure sounds at most

    void OnCreated() override;
    void OnDisabled() override;

protected:
    void FindAnimator();
    void SetInteractable(bool value);
    void SetAnimatorBool(const char* name, bool value) const;
    void SetAnimatorTrigger(const char* name) const;
    [[nodiscard]] bool AnimatorBool(const char* name) const;
    void ShowObject(const Engine::Ref<Engine::SceneObject>& object, bool shown) const;
    /// The state as rows that play their "Complete" animation once, on reaching the top, show it;
    /// the other states as UpdateState shows them.
    void ShowStateCompletingOnce();
    [[nodiscard]] glm::vec2 ButtonPosition() const;

    Engine::Ref<GameMenu> gameMenu;
    Template::IdleUpgrade idleUpgrade{};
    UpgradeState state = UpgradeState::locked;

private:
    static void Describe(Engine::TypeBuilder<UpgradeCell>& type);
    void PressTrigger(bool valid);
    void PressEnded(bool endedValid);
    Engine::Routine ReleaseButtonNextFrame();
    void SetScrollingEnabled(bool enabled) const;
    void OnBuySucceeded();
    void OnBuyFailed();

    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::RecyclingList> scrollList;
    int index = 0;
    bool initialised = false;
    int currentPitchStep = 0;
    double lastBuyTime = -1e9;       // unscaled seconds
    double lastBuyFailedTime = -1e9; // unscaled seconds
    // One press: its subscriptions and what it found at its start.
    Engine::SubscriptionId pressStartedSubscription = 0;
    Engine::SubscriptionId repeatSubscription = 0;
    Engine::SubscriptionId endSubscription = 0;
    Engine::SubscriptionId triggerBuySubscription = 0;
    bool instantiated = false;
    bool pressing = false;
    bool couldAfford = false;
    bool pressStartedValid = false;
};

/// The entrance menu's row that buys a new gate.
class GateCell : public UpgradeCell {
    VANTREL_TYPE(GateCell, UpgradeCell)
};

} // namespace Game
