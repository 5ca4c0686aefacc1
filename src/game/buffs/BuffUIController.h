#pragma once

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>

namespace Torvane {
class DailyRVData;
}
namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

class BuffPowerUp;

/// Keeps the HUD's two chest-buff icons in step with the economy's two chest slots: a slot holding a
/// timed buff shows its icon with the time left, and an icon whose time is up clears its slot.
class BuffUIController : public Engine::Component {
    VANTREL_TYPE(BuffUIController, Engine::Component)
public:
    void Update() override;
    void OnDestroyed() override;

    /// After the economy has found the scene's objects; again after a later scan, which changes nothing.
    void Setup(Template::IdleTemplateGameManager& manager);
    /// Shows the icon running from `startEpoch` for `duration` seconds, on top of the stack when it
    /// was not showing.
    void Show(BuffPowerUp& icon, int startEpoch, float duration);
    /// Ends the icon's buff in the economy and hides the icon.
    void Hide(BuffPowerUp& icon);
    void DeactivatePowerUp(BuffPowerUp& icon);
    void ActivatePowerUp(BuffPowerUp&) {}

    [[nodiscard]] Template::IdleTemplateGameManager* Manager() const { return gameManager; }
    [[nodiscard]] BuffPowerUp* Buff1() const;
    [[nodiscard]] BuffPowerUp* Buff2() const;

private:
    static void Describe(Engine::TypeBuilder<BuffUIController>& type);

    /// Shows each slot that holds a timed buff of a row the table has.
    void ShowSlots();
    /// Places the visible icons top-down; true while one is still sliding.
    bool RefreshPositions(float deltaTime);

    Engine::Ref<BuffPowerUp> buff1, buff2;
    Template::IdleTemplateGameManager* gameManager = nullptr;
    std::string data; // the buff pictures, a DailyRVData asset
    const Torvane::DailyRVData* pictures = nullptr;
    bool refreshPositions = false;
    bool subscribed = false;
    Engine::SubscriptionId buffSubscription = 0;
};

} // namespace Game
