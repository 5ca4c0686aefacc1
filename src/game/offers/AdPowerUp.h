#pragma once

#include "engine/animation/Animator.h"
#include "engine/object/Ref.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/menus/PowerUpIcon.h"
#include "idle/rows/MetaDataStorageIdleRewardedVideo.h"

#include <glm/vec2.hpp>
#include <string>

namespace Engine {
class Animator;
class Button;
class RectTransform;
class TextLabel;
} // namespace Engine
namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

class AdsController;

/// A button of the world offers with a countdown: in the offer stack it runs until the offer lapses,
/// in the running-effect stack until the effect ends, or briefly shows a reward's value. Its time is
/// game time, so it stands still while an advert plays.
class AdPowerUp : public PowerUpIcon {
    VANTREL_TYPE(AdPowerUp, PowerUpIcon)
public:
    using OfferType = Template::MetaDataStorageIdleRewardedVideo::VideoType;
    static constexpr float ValueDisplayDuration = 2.0f; // seconds a reward's value shows

    void Update() override;

    void Setup(AdsController& controller, Template::IdleTemplateGameManager* manager);
    /// Runs for `duration` seconds, or 2 s when a positive `amount` is shown as a value.
    void Activate(float duration, bool showTimer, bool showValue, int amount, bool currencyPrefix);
    [[nodiscard]] bool Active() const { return activationTime < duration; }
    /// Minutes and seconds left, "00:00" when not running.
    [[nodiscard]] std::string RemainingTime() const;
    void Deactivate();
    /// Its time stops while its popup is open; not while it animates in or out.
    void Pause();
    void Resume();
    void ExtendTime(float seconds) { duration += seconds; }
    /// The press of the button, bound at set-up: the controller opens the offer's popup.
    void Press();

    [[nodiscard]] OfferType OfferKind() const { return type; }
    [[nodiscard]] bool DisplayingValue() const { return displayingValue; }
    [[nodiscard]] float ActivationTime() const { return activationTime; }
    [[nodiscard]] float Duration() const { return duration; }
    [[nodiscard]] const std::string& Label() const;

protected:
    /// A hidden offer stops counting.
    void OnHiding() override { Deactivate(); }

private:
    static void Describe(Engine::TypeBuilder<AdPowerUp>& type);

    OfferType type = OfferType::RecruitsCargo;
    Engine::Ref<Engine::Animator> timer;
    float activationTime = 0;
    float duration = 0;
    Engine::Ref<AdsController> adsController;
    bool displayingValue = false;
    Template::IdleTemplateGameManager* gameManager = nullptr;
    bool showAnim = false;
    float currentTimer = 1;
    Engine::Ref<Engine::Button> button;
};

} // namespace Game
