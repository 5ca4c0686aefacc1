/*
 * Counts game time for one offer button and shows it as a label and a ring. The button is active
 * while activationTime is below duration: Activate starts the count, Update advances it, and
 * Deactivate ends it by making the two equal. On expiry Update deactivates the button first and
 * then has the controller hide it. Setup must come first, since it supplies the controller and
 * binds the click.
 */
#include "game/offers/AdPowerUp.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/offers/AdsController.h"
#include "idle/manager/IdleTemplateGameManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

VANTREL_REGISTER(Game::AdPowerUp)

namespace Game {

void AdPowerUp::Describe(Engine::TypeBuilder<AdPowerUp>& type) {
    type.Field("type", &AdPowerUp::type).Field("timer", &AdPowerUp::timer);
}

void AdPowerUp::Setup(AdsController& controller, Template::IdleTemplateGameManager* manager) {
    adsController = Engine::Ref<AdsController>(&controller);
    gameManager = manager;
    FindParts();
    button = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>());
    if (Engine::Button* live = button.Get())
        live->onClick.Subscribe(Token(), [this] { Press(); });
}

void AdPowerUp::Press() {
    if (AdsController* controller = adsController.Get())
        controller->OnButtonPressed(*this);
}

void AdPowerUp::Activate(float seconds, bool showTimer, bool showValue, int amount, bool currencyPrefix) {
    activationTime = 0;
    duration = seconds;
    SetEnabled(true);
    displayingValue = showValue;
    // A positive amount shown as a value replaces the given time: 30 seconds with an amount of 500
    // runs for 2. With an amount of 0 the 30 seconds stay.
    if (amount > 0 && showValue)
        duration = ValueDisplayDuration;
    showAnim = showTimer || showValue;
    if (Engine::Animator* live = animator.Get())
        live->SetBool("timer", showAnim);
    if (Engine::TextLabel* label = timeLabel.Get()) {
        std::string text;
        if (amount > 0)
            text = (currencyPrefix && gameManager ? gameManager->GetWorldCurrencyPrefix(0) : std::string()) +
                   std::to_string(amount);
        label->SetText(text);
    }
    currentTimer = 1;
    if (Engine::Animator* ring = timer.Get())
        ring->Play("anim_ui_rv_timer", 0, 0);
}

std::string AdPowerUp::RemainingTime() const {
    if (!Active())
        return "00:00";
    // With 125.7 seconds left, the division gives 2 and the remainder 5.7 is cut to 5, so the text
    // is "02:05".
    const float left = std::max(duration - activationTime, 0.0f);
    const int minutes = static_cast<int>(left / 60.0f);
    const int seconds = static_cast<int>(std::fmod(left, 60.0f));
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

const std::string& AdPowerUp::Label() const {
    // Static, so that the returned reference stays valid when there is no label.
    static const std::string none;
    return timeLabel ? timeLabel->Text() : none;
}

void AdPowerUp::Deactivate() {
    activationTime = duration;
    SetEnabled(false);
    if (Engine::Animator* ring = timer.Get())
        ring->SetBool("RvTimer", false);
}

void AdPowerUp::Pause() {
    // Only the component is switched off. Both times stay, so Active() still holds and Resume goes
    // on from the same point.
    if (!Animating && Active())
        SetEnabled(false);
    if (Engine::Animator* ring = timer.Get())
        ring->SetFloat("TimerSpeed", 0);
}

void AdPowerUp::Resume() {
    if (!Animating && Active())
        SetEnabled(true);
}

void AdPowerUp::Update() {
    if (!Active())
        return;
    const auto delta = static_cast<float>(App().GetTime().deltaTime);
    activationTime += delta;
    if (updateTimeLabel && !displayingValue)
        if (Engine::TextLabel* label = timeLabel.Get())
            label->SetText(RemainingTime());
    if (!Active()) {
        Deactivate();
        if (AdsController* controller = adsController.Get())
            controller->Hide(*this);
        return;
    }
    if (Engine::Animator* ring = timer.Get()) {
        if (!showAnim) {
            // The ring eases towards the share of time left. At 5 of 20 seconds the target is
            // 0.75; from 1, a frame of 0.05 seconds moves it by a fifth of the gap, to 0.95. The
            // cap of 1 keeps a long frame from overshooting. Division is possible because an
            // active button has a duration above zero.
            const float t = std::clamp(activationTime / duration, 0.0f, 1.0f);
            currentTimer += ((1.0f - t) - currentTimer) * std::min(4.0f * delta, 1.0f);
            ring->SetFloat("TimerSpeed", 10.0f / duration);
            ring->Play("anim_ui_rv_timer", 0, currentTimer);
            ring->SetBool("RvTimer", true);
        } else {
            ring->SetBool("RvTimer", false);
        }
    }
}

} // namespace Game
